#include "tstringgrid.h"

#include "celldelegate.h"
#include "celltextmodel.h"
#include "fixedrowheader.h"
#include "muldiv.h"
#include "scrollintoview.h"
#include "touchpan.h"
#include "wheelnotches.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSizeF>
#include <QTimerEvent>

#include <utility>

namespace {

// How often a grid scrolls by a row while the mouse, holding the left button, is above or below its rows.
constexpr int outsideScrollInterval = 60;

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_cells(new CellTextModel(this))
    , m_heading(new FixedRowHeader(this))
    , m_delegate(new CellDelegate(this))
{
    setHorizontalHeader(m_heading);
    setModel(m_cells);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    viewport()->installEventFilter(new WheelNotches(this));
    // A finger pans the rows and columns, from the heading too, by whole cells.
    const auto cellSteps = [this] {
        return QSizeF(horizontalScrollMode() == ScrollPerItem ? horizontalHeader()->defaultSectionSize() : 1,
                      verticalScrollMode() == ScrollPerItem ? verticalHeader()->defaultSectionSize() : 1);
    };
    new TouchPan(this, cellSteps, {m_heading->viewport()});
    m_heading->setFixedColor(m_fixedColor);
    resizeCells(5, 5, 1);
    setOptions(m_options);
}

void TStringGrid::setCell(int col, int row, const QString &text)
{
    m_cells->setCell(col, row, text);
}

QString TStringGrid::cell(int col, int row) const
{
    return m_cells->cell(col, row);
}

int TStringGrid::colCount() const
{
    return m_cells->gridColCount();
}

void TStringGrid::setColCount(int count)
{
    resizeCells(count, m_cells->gridRowCount(), m_cells->fixedRows());
}

int TStringGrid::rowCount() const
{
    return m_cells->gridRowCount();
}

void TStringGrid::setRowCount(int count)
{
    resizeCells(m_cells->gridColCount(), count, m_cells->fixedRows());
}

void TStringGrid::setFixedCols(int count)
{
    if (count != 0)
        qWarning("TStringGrid %s: fixed columns are not supported; every column scrolls", qPrintable(objectName()));
}

int TStringGrid::fixedRows() const
{
    return m_cells->fixedRows();
}

int TStringGrid::gridRow(int viewRow) const
{
    return m_cells->gridRow(viewRow);
}

void TStringGrid::setFixedRows(int count)
{
    if (count > 1)
        qWarning("TStringGrid %s: at most one fixed row is supported", qPrintable(objectName()));
    resizeCells(m_cells->gridColCount(), m_cells->gridRowCount(), qBound(0, count, 1));
}

void TStringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    applyMetrics();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    applyMetrics();
}

void TStringGrid::setFixedColor(const QColor &color)
{
    m_fixedColor = color;
    m_heading->setFixedColor(color);
}

void TStringGrid::setOptions(GridOptions options)
{
    m_options = options;
    m_delegate->setLines({.vertical = options.testFlag(goVertLine), .horizontal = options.testFlag(goHorzLine)});
    m_heading->setLines(
        {.vertical = options.testFlag(goFixedVertLine), .horizontal = options.testFlag(goFixedHorzLine)});
    setSelectionMode(options.testFlag(goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                     : QAbstractItemView::SingleSelection);
    m_cells->setEditable(options.testFlag(goEditing));
    setEditTriggers(options.testFlag(goEditing) ? QAbstractItemView::AllEditTriggers
                                                : QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(options.testFlag(goTabs));
    applyMetrics();
}

void TStringGrid::changeScale(int numerator, int denominator)
{
    m_defaultColWidth = mulDiv(m_defaultColWidth, numerator, denominator);
    m_defaultRowHeight = mulDiv(m_defaultRowHeight, numerator, denominator);
    applyMetrics();
}

QRect TStringGrid::cellRect(int col, int row) const
{
    if (row < fixedRows()) {
        const QRect heading = m_heading->geometry();
        return {heading.left() + m_heading->sectionViewportPosition(col), heading.top(), m_heading->sectionSize(col),
                heading.height()};
    }
    return visualRect(m_cells->index(m_cells->modelRow(row), col)).translated(viewport()->pos());
}

void TStringGrid::keyboardSearch(const QString & /*search*/)
{
    // Typed characters neither edit nor jump to a matching cell.
}

void TStringGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    // Where a scroll area, such as a form's, shows only part of the grid, it scrolls too, so that
    // the cell shows whole on the screen.
    if (index.isValid())
        scrollIntoView(this, visualRect(index).translated(viewport()->pos()));
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A page is the whole rows in view, by which keyPressEvent() has turned the view already.
    const QModelIndex current = currentIndex();
    if ((action != MovePageUp && action != MovePageDown) || !current.isValid())
        return QTableView::moveCursor(action, modifiers);
    const int page = verticalScrollBar()->pageStep();
    const int row = current.row() + (action == MovePageDown ? page : -page);
    return m_cells->index(qBound(0, row, m_cells->rowCount() - 1), current.column());
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Qt lets Ctrl take the one selection off; the current cell stays the selected cell.
    const QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    if (selectionMode() == SingleSelection && command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect;
    return command;
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy == 0)
        return;
    if (const int shift = keepTopRowWhole(); shift != 0)
        viewport()->scroll(0, shift);
}

void TStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (keepTopRowWhole() != 0)
        viewport()->update();
}

bool TStringGrid::moveWithControl(int key)
{
    const QModelIndex current = currentIndex();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The view scrolls by a row and the current cell stays, even where it leaves the view.
        verticalScrollBar()->triggerAction(key == Qt::Key_Down ? QAbstractSlider::SliderSingleStepAdd
                                                               : QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The current cell goes to the first or the last whole row in view, and nothing scrolls.
        const int row = wholeRowInView(key == Qt::Key_PageDown);
        setCurrentIndex(m_cells->index(row >= 0 ? row : m_cells->rowCount() - 1, current.column()));
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The current cell and the view move by a page of columns.
        QScrollBar *cols = horizontalScrollBar();
        const bool right = key == Qt::Key_Right;
        cols->triggerAction(right ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        const int page = qMax(1, cols->pageStep());
        const int col = qBound(0, current.column() + (right ? page : -page), m_cells->columnCount() - 1);
        setCurrentIndex(m_cells->index(current.row(), col));
        scrollTo(currentIndex());
        return true;
    }
    default:
        return false;
    }
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    // Ctrl with the arrows and page keys does what users of a string grid know; with Home and
    // End it goes to the first and the last cell, as Qt has it.
    const bool control = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (control && currentIndex().isValid() && moveWithControl(event->key())) {
        event->accept();
        return;
    }
    // A page turns the first row in view and the current cell by the same number of whole rows.
    const bool pageKey = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (pageKey && currentIndex().isValid()) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (event->key() == Qt::Key_PageDown ? bar->pageStep() : -bar->pageStep()));
    }
    QTableView::keyPressEvent(event);
    // Every navigation key brings the current cell into view, also one that leaves the cell where
    // it is, which Qt passes on to the form.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (currentIndex().isValid()) {
            scrollTo(currentIndex());
            event->accept();
        }
        break;
    default:
        break;
    }
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    // Only the left button picks a cell, and only on a cell; any button gives the grid the focus.
    m_pickingCells = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    if (!m_pickingCells) {
        event->accept();
        return;
    }
    m_mouse = event->position().toPoint();
    QTableView::mousePressEvent(event);
    // Qt waits for a double click before it scrolls a clicked cell into view; a grid does so at once.
    scrollTo(currentIndex());
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!m_pickingCells)
        return;
    m_mouse = event->position().toPoint();
    const bool outside = m_mouse.y() < 0 || m_mouse.y() >= viewport()->height();
    if (outside && !m_outsideScroll.isActive()) {
        followTheMouseOutside();
        m_outsideScroll.start(outsideScrollInterval, this);
    } else if (!outside) {
        m_outsideScroll.stop();
        QTableView::mouseMoveEvent(event);
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    m_outsideScroll.stop();
    if (!std::exchange(m_pickingCells, false) || event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TStringGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_outsideScroll.timerId())
        followTheMouseOutside();
    else
        QTableView::timerEvent(event);
}

void TStringGrid::followTheMouseOutside()
{
    // One row further towards the mouse, with the current cell on the first or last whole row in view,
    // in the column under the mouse.
    const bool down = m_mouse.y() >= viewport()->height();
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + (down ? 1 : -1));
    const int row = wholeRowInView(down);
    if (row < 0)
        return;
    const int lastCol = m_cells->columnCount() - 1;
    int col = columnAt(qBound(0, m_mouse.x(), viewport()->width() - 1));
    if (col < 0)
        col = m_mouse.x() < 0 ? 0 : lastCol;
    const QModelIndex under = m_cells->index(row, col);
    if (under != currentIndex())
        selectionModel()->setCurrentIndex(under, QItemSelectionModel::ClearAndSelect);
}

int TStringGrid::wholeRowInView(bool last) const
{
    int row = rowAt(last ? viewport()->height() - 1 : 0);
    if (last && row >= 0 && rowViewportPosition(row) + rowHeight(row) > viewport()->height() && row > rowAt(0))
        --row;
    return row;
}

int TStringGrid::keepTopRowWhole()
{
    // At the end of its range Qt lines the last row up with the bottom edge, which cuts the
    // first row in view; a grid scrolls by whole rows and leaves the rest at the bottom.
    if (verticalScrollMode() != ScrollPerItem)
        return 0;
    QHeaderView *rows = verticalHeader();
    const int before = rows->offset();
    rows->setOffsetToSectionPosition(verticalScrollBar()->value());
    return before - rows->offset();
}

void TStringGrid::resizeCells(int cols, int rows, int fixedRows)
{
    m_cells->resize(qMax(cols, 0), qMax(rows, 0), fixedRows);
    m_heading->setVisible(m_cells->fixedRows() > 0);
    applyMetrics();
    if (m_cells->rowCount() > 0 && m_cells->columnCount() > 0)
        setCurrentIndex(m_cells->index(0, 0));
}

void TStringGrid::applyMetrics()
{
    // Cells keep their default size; the lines between them come on top of it.
    const bool anyVertLine = m_options.testAnyFlags(goVertLine | goFixedVertLine);
    const bool anyHorzLine = m_options.testAnyFlags(goHorzLine | goFixedHorzLine);
    m_heading->setDefaultSectionSize(m_defaultColWidth + (anyVertLine ? 1 : 0));
    m_heading->setRowHeight(m_defaultRowHeight + (anyHorzLine ? 1 : 0));
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + (anyHorzLine ? 1 : 0));
}

#include "moc_tstringgrid.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
