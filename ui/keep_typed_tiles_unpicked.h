#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;

// Only a pick from the tile list may set the tiles. The combo box would also pick the row that
// matches typed text when Return or Enter is pressed in its field or the field loses the focus;
// this filter keeps both from reaching the list. It belongs to the box it watches.
class KeepTypedTilesUnpicked : public QObject {
public:
    explicit KeepTypedTilesUnpicked(QComboBox* tiles);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
};
