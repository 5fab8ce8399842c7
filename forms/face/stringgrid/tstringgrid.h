#pragma once

#include "cellgrid.h"
#include "scaledcontrol.h"

#include <QBasicTimer>
#include <QColor>
#include <QPoint>
#include <QTableView>

class CellDelegate;
class CellTextModel;
class FixedRowHeader;

/// A grid of cell texts on a table view. Rows above FixedRows form a heading
/// that stays in place while the other rows scroll; at most one such row is supported,
/// and no fixed column: descriptions that ask for more fail to load, as do those that ask for
/// more columns, rows or pixels than the ranges below.
class TStringGrid : public QTableView, public CellGrid, public ScaledControl
{
    Q_OBJECT
    // How Qt Designer shows it, and what size a new one is given there.
    Q_CLASSINFO("Description", "A grid of texts, with a fixed heading row")
    Q_CLASSINFO("NewSize", "320x120")
    Q_CLASSINFO("Published", "geometry")
    Q_CLASSINFO("Published", "enabled")
    Q_CLASSINFO("Published", "toolTip")
    Q_CLASSINFO("Published", "statusTip")
    Q_CLASSINFO("Published", "whatsThis")
    Q_CLASSINFO("Published", "accessibleName")
    Q_CLASSINFO("Published", "accessibleDescription")
    Q_CLASSINFO("Published", "font")
    Q_CLASSINFO("Published", "ColCount 1..256")
    Q_CLASSINFO("Published", "RowCount 1..16384")
    Q_CLASSINFO("Published", "FixedCols 0..0")
    Q_CLASSINFO("Published", "FixedRows 0..1")
    Q_CLASSINFO("Published", "DefaultColWidth 0..4096")
    Q_CLASSINFO("Published", "DefaultRowHeight 0..4096")
    Q_CLASSINFO("Published", "FixedColor")
    Q_CLASSINFO("Published", "Options")
    Q_PROPERTY(int ColCount READ colCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int FixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int FixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int DefaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(QColor FixedColor READ fixedColor WRITE setFixedColor)
    Q_PROPERTY(GridOptions Options READ options WRITE setOptions)

public:
    /// The options a description gives in Options: lines between the fixed cells and between
    /// the others, the selection of a range of cells, the user's editing of cells, and Tab
    /// moving from cell to cell.
    enum GridOption {
        goFixedVertLine = 0x01,
        goFixedHorzLine = 0x02,
        goVertLine = 0x04,
        goHorzLine = 0x08,
        goRangeSelect = 0x10,
        goEditing = 0x20,
        goTabs = 0x40,
    };
    Q_DECLARE_FLAGS(GridOptions, GridOption)
    Q_FLAG(GridOptions)

    /// A grid of 5 by 5 empty cells with a heading row, cells 64 by 24 pixels.
    explicit TStringGrid(QWidget *parent = nullptr);

    /// Gives a cell its text, the heading row being row 0; a cell outside the grid is left alone.
    void setCell(int col, int row, const QString &text) override;
    /// A cell's text, empty where none was given or the cell is outside the grid.
    QString cell(int col, int row) const;

    /// @name The grid's size and look, as a description gives them
    //@{
    /// The grid's size and look, as a description gives them. A description is held to the
    /// ranges the class publishes (ColCount 1 to 256, RowCount 1 to 16384, FixedCols 0, FixedRows
    /// 0 or 1, widths and heights 0 to 4096), and code keeps to them too: of fixed rows the grid
    /// keeps at most one, and of fixed columns none, saying so in a warning. A change of size
    /// keeps the texts of the cells that still lie inside the grid.
    int colCount() const;
    void setColCount(int count);
    int rowCount() const;
    void setRowCount(int count);
    int fixedCols() const { return 0; }
    void setFixedCols(int count);
    int fixedRows() const;
    void setFixedRows(int count);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    QColor fixedColor() const { return m_fixedColor; }
    void setFixedColor(const QColor &color);
    GridOptions options() const { return m_options; }
    void setOptions(GridOptions options);
    //@}

    /// Scales the cells' width and height with the form.
    void changeScale(int numerator, int denominator) override;

    /// The grid row, counted from the heading's, of a row of the view, which counts from the first below it.
    int gridRow(int viewRow) const;
    /// The place of a cell in the grid's own coordinates, heading rows included.
    QRect cellRect(int col, int row) const;

    /// Typing finds nothing: a grid of counts is not searched by its texts.
    void keyboardSearch(const QString &search) override;
    /// Brings a cell into view whole, by whole rows, and the window's scroll area with it.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    /// @name Qt's event handlers
    //@{
    /// Qt's handlers, which move the current cell by keys, pick cells by the mouse, pan by touch
    /// and keep the top row whole, as the class says.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    //@}

private:
    // How far the rows moved down.
    int keepTopRowWhole();
    // The first or the last row that shows whole in the view; -1 where no row shows at that edge.
    int wholeRowInView(bool last) const;
    // Ctrl with a navigation key; false for a key that keeps Qt's meaning.
    bool moveWithControl(int key);
    void followTheMouseOutside();

    void resizeCells(int cols, int rows, int fixedRows);
    void applyMetrics();

    CellTextModel *m_cells;
    FixedRowHeader *m_heading;
    CellDelegate *m_delegate;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    QColor m_fixedColor = Qt::lightGray;
    GridOptions m_options = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    // While the left button, pressed on a cell, is held: where the mouse is, and the timer that
    // scrolls a row at a time while it is above or below the rows.
    bool m_pickingCells = false;
    QPoint m_mouse;
    QBasicTimer m_outsideScroll;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TStringGrid::GridOptions)
