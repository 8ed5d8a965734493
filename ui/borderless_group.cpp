#include "ui/borderless_group.h"

#include <QEvent>
#include <QGroupBox>

namespace {

class DropOwnPainting : public QObject {
public:
    explicit DropOwnPainting(QGroupBox* group) : QObject(group) { group->installEventFilter(this); }

protected:
    // Only the box's own paint events arrive here; its children are painted separately.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

}  // namespace

void MakeBorderless(QGroupBox* group)
{
    new DropOwnPainting(group);
}
