#include "ui/chart_window.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calc/number_text.h"
#include "resources/pictures.h"
#include "ui/chance_chart.h"
#include "ui/fonts.h"
#include "ui/screen_fit.h"
#include "ui/utf8_text.h"

namespace {

// Between the main window's frame and this one's.
constexpr int kGap = 8;

}  // namespace

chartForm::chartForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("chartForm"));
    setWindowTitle(QStringLiteral("Flip Chance by Turn"));
    setWindowIcon(pictures::ProgramIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);

    picChart = new ChanceChart(this);
    picChart->setObjectName(QStringLiteral("picChart"));
    picChart->setAccessibleName(QStringLiteral("Flip chance chart"));

    grdChance = new QTableWidget(calc::kChartTurns, 0, this);
    grdChance->setObjectName(QStringLiteral("grdChance"));
    grdChance->setAccessibleName(QStringLiteral("Flip chance by turn"));
    grdChance->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdChance->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdChance->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table; the arrow keys walk it.
    grdChance->setTabKeyNavigation(false);
    grdChance->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 4);
    // Every digit shown: an elided figure would read as another number.
    grdChance->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdChance->setTextElideMode(Qt::ElideNone);
    QStringList turns;
    for (int turn = 1; turn <= calc::kChartTurns; ++turn)
        turns << FromUtf8(calc::IntegerText(turn));
    grdChance->setVerticalHeaderLabels(turns);

    // Seen before the table's own key handling, which would copy the current cell alone.
    grdChance->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(picChart, 5);
    layout->addWidget(grdChance, 4);

    resize(480, 320);
}

void chartForm::ShowChances(const calc::ChancesByTurn& chances)
{
    picChart->ShowChances(chances);

    const int current = std::max(grdChance->currentColumn(), 0);
    grdChance->setColumnCount(static_cast<int>(chances.lines.size()));
    QStringList headers;
    QStringList summaries;
    for (std::size_t column = 0; column < chances.lines.size(); ++column) {
        const calc::GarrisonChances& line = chances.lines[column];
        headers << FromUtf8(calc::UnitsText(line.garrison));
        summaries << FromUtf8(calc::LineSummary(line));
        for (int row = 0; row < calc::kChartTurns; ++row) {
            auto* cell = new QTableWidgetItem(FromUtf8(line.texts[row]));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdChance->setItem(row, static_cast<int>(column), cell);
        }
    }
    grdChance->setHorizontalHeaderLabels(headers);
    // Without lines there is nothing to list; the chart says why in words.
    grdChance->setVisible(!chances.lines.empty());
    if (!chances.lines.empty())
        grdChance->setCurrentCell(turn_ - 1, std::min(current, grdChance->columnCount() - 1));

    if (chances.lines.empty())
        summaries << FromUtf8(calc::NoRiskText(chances));
    else
        summaries << FromUtf8(calc::ZeroRiskText(chances)) + QLatin1Char('.');
    const QString description = summaries.join(QLatin1Char(' '));
    picChart->setAccessibleDescription(description);
    setAccessibleDescription(description);
}

// The table follows the mark: its row of that turn becomes the current one, in the column the
// player last stood in.
void chartForm::MarkTurn(int turn)
{
    turn_ = turn;
    picChart->MarkTurn(turn);
    if (grdChance->columnCount() > 0)
        grdChance->setCurrentCell(turn - 1, std::max(grdChance->currentColumn(), 0));
}

void chartForm::PlaceBeside(const QWidget& owner)
{
    const QRect frame = owner.frameGeometry();
    const QList<QRect> screen{owner.screen()->availableGeometry()};
    // This window's frame is not known before it is shown; the owner's borders stand in for it.
    const QSize outer = size() + (frame.size() - owner.size());
    const auto inside = [&](QPoint at) { return FitFrame(QRect(at, outer), screen); };
    // Right of the owner, else left of it, below it or above it: the first place where neither
    // window hides the other. On a screen too small for that, right of it as far as it fits.
    const QPoint places[] = {
        {frame.right() + 1 + kGap, frame.top()},
        {frame.left() - kGap - outer.width(), frame.top()},
        {frame.left(), frame.bottom() + 1 + kGap},
        {frame.left(), frame.top() - kGap - outer.height()},
    };
    for (const QPoint& place : places) {
        const QPoint at = inside(place);
        if (!QRect(at, outer).intersects(frame)) {
            move(at);
            return;
        }
    }
    move(inside(places[0]));
}

void chartForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool chartForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdChance && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedCells();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The selected cells as rows of tab-separated texts, as spreadsheets paste them; a cell inside
// the selection's bounds that is not selected stays empty.
void chartForm::CopySelectedCells()
{
    const QModelIndexList selected = grdChance->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    int top = selected.first().row(), bottom = top;
    int left = selected.first().column(), right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QStringList rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            const QTableWidgetItem* cell = grdChance->item(row, column);
            cells << (cell && cell->isSelected() ? cell->text() : QString());
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
