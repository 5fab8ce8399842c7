/*
 * Holds the texts of a whole grid in one list, fixed rows included, but offers views just the rows
 * below the fixed ones as model rows. cell() and setCell() count rows from the top of the grid;
 * data() and setData() add m_fixedRows to get there. Single changes pass through setCell(), which
 * notifies the views, while resize() resets the model.
 */
#include "celltextmodel.h"

CellTextModel::CellTextModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void CellTextModel::resize(int cols, int rows, int fixedRows)
{
    beginResetModel();
    QList<QString> cells(qsizetype(cols) * rows);
    // Keeps the texts that fit both sizes, and runs before the members change because it needs the
    // old counts. Growing from 3 to 4 columns, the text at column 1, row 2 moves to index 2 * 4 +
    // 1 = 9.
    for (int row = 0; row < qMin(rows, m_rows); ++row)
        for (int col = 0; col < qMin(cols, m_cols); ++col)
            cells[qsizetype(row) * cols + col] = m_cells[offset(col, row)];
    m_cells = std::move(cells);
    m_cols = cols;
    m_rows = rows;
    m_fixedRows = qBound(0, fixedRows, rows);
    endResetModel();
}

QString CellTextModel::cell(int col, int row) const
{
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return {};
    return m_cells[offset(col, row)];
}

void CellTextModel::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return;
    QString &stored = m_cells[offset(col, row)];
    // An unchanged text sends no signal, which spares the views a repaint.
    if (stored == text)
        return;
    stored = text;
    // A fixed row has no model index, so its change is reported as one of the header. With one
    // fixed row, grid row 5 is model row 4.
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex changed = index(row - m_fixedRows, col);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

int CellTextModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows below a cell, hence 0 for a valid parent.
    return parent.isValid() ? 0 : m_rows - m_fixedRows;
}

int CellTextModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant CellTextModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column(), index.row() + m_fixedRows);
}

bool CellTextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_editable || role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    setCell(index.column(), index.row() + m_fixedRows, value.toString());
    return true;
}

QVariant CellTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headings come from grid row 0, even with several fixed rows.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_fixedRows > 0)
        return cell(section, 0);
    // Numbers are grid rows counted from 0, so with one fixed row the first section shows 1.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + m_fixedRows;
    return {};
}

Qt::ItemFlags CellTextModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}
