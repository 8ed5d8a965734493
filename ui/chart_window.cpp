#include "ui/chart_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calc/number_text.h"
#include "design/window_texts.h"
#include "resources/pictures.h"
#include "ui/beside_place.h"
#include "ui/chance_chart.h"
#include "ui/fonts.h"
#include "ui/screen_fit.h"
#include "ui/utf8_text.h"

namespace {

// The first column holds the turns, so that a screen reader reading a row says its turn first and
// a copy carries them; the garrisons' columns follow.
constexpr int kTurnColumn = 0;

}  // namespace

chartForm::chartForm(QWidget* owner, ChartPlace& place) : QWidget(owner, Qt::Window), place_(place)
{
    setObjectName(QStringLiteral("chartForm"));
    setWindowTitle(FromUtf8(design::kChartTitle));
    setWindowIcon(pictures::ProgramIcon());
    setFont(DialogFont());
    setAttribute(Qt::WA_DeleteOnClose);

    lblCalculation = new QLabel(this);
    lblCalculation->setObjectName(QStringLiteral("lblCalculation"));
    lblCalculation->setWordWrap(true);
    lblCalculation->setTextFormat(Qt::PlainText);

    picChart = new ChanceChart(this);
    picChart->setObjectName(QStringLiteral("picChart"));
    picChart->setAccessibleName(FromUtf8(design::kChartPictureName));

    grdChance = new QTableWidget(calc::kChartTurns, 1, this);
    grdChance->setObjectName(QStringLiteral("grdChance"));
    grdChance->setAccessibleName(FromUtf8(design::kChartTableName));
    grdChance->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdChance->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdChance->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table; the arrow keys walk it.
    grdChance->setTabKeyNavigation(false);
    grdChance->verticalHeader()->hide();
    grdChance->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 4);
    // Every digit shown: an elided figure would read as another number.
    grdChance->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdChance->setTextElideMode(Qt::ElideNone);
    grdChance->setHorizontalHeaderItem(kTurnColumn,
                                       new QTableWidgetItem(FromUtf8(design::kChartTurnHeader)));
    for (int row = 0; row < calc::kChartTurns; ++row) {
        const QString turn = FromUtf8(calc::IntegerText(row + 1));
        auto* cell = new QTableWidgetItem(turn);
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell->setData(Qt::AccessibleTextRole,
                      FromUtf8(design::kChartTurnHeader) + QLatin1Char(' ') + turn);
        grdChance->setItem(row, kTurnColumn, cell);
    }

    // The menu item shows the key that the table's key handling below answers.
    actCopy = new QAction(FromUtf8(design::kChartCopy) + QLatin1Char('\t') +
                              QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                          this);
    actCopy->setObjectName(QStringLiteral("actCopy"));
    actCopyAll = new QAction(FromUtf8(design::kChartCopyAll), this);
    actCopyAll->setObjectName(QStringLiteral("actCopyAll"));
    grdChance->addAction(actCopy);
    grdChance->addAction(actCopyAll);
    grdChance->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actCopy, &QAction::triggered, this, &chartForm::actCopyTriggered);
    connect(actCopyAll, &QAction::triggered, this, &chartForm::actCopyAllTriggered);
    connect(grdChance->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &chartForm::grdChanceCurrentChanged);

    // Seen before the table's own key handling, which would copy the current cell alone.
    grdChance->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(lblCalculation);
    layout->addWidget(picChart, 5);
    layout->addWidget(grdChance, 4);

    resize(480, 360);
}

void chartForm::ShowChances(const calc::ChancesByTurn& chances)
{
    outdated_ = false;
    chances_ = chances;
    picChart->ShowChances(chances);

    const int current = std::max(grdChance->currentColumn(), kTurnColumn + 1);
    grdChance->setColumnCount(kTurnColumn + 1 + static_cast<int>(chances.lines.size()));
    QStringList summaries;
    for (std::size_t line = 0; line < chances.lines.size(); ++line) {
        const calc::GarrisonChances& figures = chances.lines[line];
        const int column = kTurnColumn + 1 + static_cast<int>(line);
        grdChance->setHorizontalHeaderItem(
            column, new QTableWidgetItem(FromUtf8(calc::UnitsText(figures.garrison))));
        summaries << FromUtf8(calc::LineSummary(figures));
        for (int row = 0; row < calc::kChartTurns; ++row) {
            auto* cell = new QTableWidgetItem(FromUtf8(figures.texts[row]));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdChance->setItem(row, column, cell);
        }
    }
    // A new window is as wide as its figures need, so that every column is in view; figures as
    // long as "-999999.9999" take more than the default width.
    if (!isVisible()) {
        grdChance->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        const QMargins margins = layout()->contentsMargins();
        const int needed = grdChance->horizontalHeader()->length() + 2 * grdChance->frameWidth() +
                           grdChance->verticalScrollBar()->sizeHint().width() + margins.left() +
                           margins.right();
        resize(std::max(width(), needed), height());
    }
    // Without lines there is nothing to list; the chart says why in words.
    grdChance->setVisible(!chances.lines.empty());
    if (!chances.lines.empty())
        grdChance->setCurrentCell(turn_ - 1, std::min(current, grdChance->columnCount() - 1));

    if (chances.lines.empty())
        summaries << FromUtf8(calc::NoRiskText(chances));
    else
        summaries << FromUtf8(calc::ZeroRiskText(chances)) + QLatin1Char('.');
    summary_ = summaries.join(QLatin1Char(' '));
    picChart->setAccessibleDescription(summary_);
    calculation_ = chances.calculation;
    ShowDescription();
}

void chartForm::ShowCalculationFailed()
{
    outdated_ = true;
    ShowDescription();
}

// What the window says of itself: where its figures come from, then what they show.
void chartForm::ShowDescription()
{
    const QString source = FromUtf8(design::ChartSource(calculation_, outdated_));
    lblCalculation->setText(source);
    setAccessibleDescription(source + QLatin1Char(' ') + summary_);
}

// The table follows the mark: its row of that turn becomes the current one, in the column the
// player last stood in, and the cells the player selected stay selected.
void chartForm::MarkTurn(int turn)
{
    turn_ = turn;
    picChart->MarkTurn(turn);
    if (grdChance->columnCount() <= kTurnColumn + 1)
        return;
    const int column = std::max(grdChance->currentColumn(), kTurnColumn + 1);
    grdChance->selectionModel()->setCurrentIndex(grdChance->model()->index(turn - 1, column),
                                                 QItemSelectionModel::NoUpdate);
}

// The mark follows the table too, as the player walks its rows.
void chartForm::grdChanceCurrentChanged(const QModelIndex& current)
{
    if (current.isValid())
        picChart->MarkTurn(current.row() + 1);
}

void chartForm::PlaceBeside(const QWidget& owner, const QRect& kept)
{
    if (place_.given) {
        move(place_.given->topLeft());
        resize(place_.given->size());
        placed_ = *place_.given;
        return;
    }
    PlaceNextTo(owner, kept, size());
}

void chartForm::StepAsideFrom(const QWidget& owner, const QRect& kept)
{
    if (!frameGeometry().intersects(owner.frameGeometry()))
        return;
    const bool players = place_.given || MovedByPlayer();
    PlaceNextTo(owner, kept, size());
    // The player's place, moved aside, is still the player's.
    if (players)
        place_.given = placed_;
}

void chartForm::PlaceNextTo(const QWidget& owner, const QRect& kept, const QSize& preferred)
{
    const QMargins margins = FrameMargins(this);
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect frame = BesideFrame({.owner = owner.frameGeometry(),
                                     .kept = kept,
                                     .area = owner.screen()->availableGeometry(),
                                     .preferred = preferred + border,
                                     .minimum = minimumSizeHint() + border});
    move(frame.topLeft());
    resize(frame.size() - border);
    placed_ = QRect(frame.topLeft(), frame.size() - border);
}

// Whether the player has moved or sized this window since it last placed itself.
bool chartForm::MovedByPlayer() const
{
    return QRect(pos(), size()) != placed_;
}

void chartForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

// A place or size the player gave this window is kept for the next one.
void chartForm::closeEvent(QCloseEvent* event)
{
    if (MovedByPlayer())
        place_.given = QRect(pos(), size());
    QWidget::closeEvent(event);
}

bool chartForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdChance && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        actCopyTriggered();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void chartForm::actCopyTriggered()
{
    CopyCells(grdChance->selectionModel()->selectedIndexes());
}

void chartForm::actCopyAllTriggered()
{
    QList<QModelIndex> cells;
    for (int row = 0; row < grdChance->rowCount(); ++row)
        for (int column = kTurnColumn + 1; column < grdChance->columnCount(); ++column)
            cells << grdChance->model()->index(row, column);
    CopyCells(cells);
}

// The cells as the core lays them out for a spreadsheet.
void chartForm::CopyCells(const QList<QModelIndex>& cells)
{
    if (cells.isEmpty())
        return;
    std::vector<calc::ChanceCell> chosen;
    for (const QModelIndex& index : cells) {
        calc::ChanceCell cell{.row = static_cast<std::size_t>(index.row())};
        if (index.column() != kTurnColumn)
            cell.line = static_cast<std::size_t>(index.column() - kTurnColumn - 1);
        chosen.push_back(cell);
    }
    QApplication::clipboard()->setText(
        FromUtf8(calc::ChanceTableCopy(chances_, design::kChartTurnHeader, chosen)));
}
