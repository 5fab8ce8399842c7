/*
 * Keeps the grid's texts in one list, row after row, and converts between grid rows and model rows
 * wherever a view asks. A view's edits pass through setData() to setCell(), so they share its
 * bounds check and its delayed change signals. resize() swaps the list inside a model reset.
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
    // Copied cell by cell because offset() depends on m_cols: cell (1, 2) moves from 11 to 13 when
    // 5 columns become 6. m_cols must therefore keep the old width until the loop ends.
    for (int row = 0; row < qMin(rows, m_rows); ++row)
        for (int col = 0; col < qMin(cols, m_cols); ++col)
            cells[(qsizetype(row) * cols) + col] = m_cells[offset(col, row)];
    m_cells = std::move(cells);
    m_cols = cols;
    m_rows = rows;
    m_fixedRows = qBound(0, fixedRows, rows);
    // The reset makes views read everything again; an announcement still queued finds a null
    // rectangle and emits nothing.
    m_changed = {};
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
    if (stored == text)
        return;
    stored = text;
    // Announced once per turn of the event loop, as one range: a view then repaints
    // one region rather than adding a rectangle to it per cell.
    m_changed = m_changed.united(QRect(col, row, 1, 1));
    if (!m_announcementPending) {
        m_announcementPending = true;
        QMetaObject::invokeMethod(this, &CellTextModel::announceChanges, Qt::QueuedConnection);
    }
}

void CellTextModel::announceChanges()
{
    // Cleared before the signals, so that a cell written by a connected slot queues another
    // announcement.
    m_announcementPending = false;
    const QRect changed = std::exchange(m_changed, {});
    if (changed.isNull())
        return;
    if (changed.top() < m_fixedRows)
        emit headerDataChanged(Qt::Horizontal, changed.left(), changed.right());
    // With one fixed row, changed grid rows 0 to 3 become model rows 0 to 2; a change in the
    // heading alone gives 0 and -1, so no dataChanged.
    const int top = modelRow(qMax(changed.top(), m_fixedRows));
    const int bottom = modelRow(changed.bottom());
    if (top <= bottom)
        emit dataChanged(index(top, changed.left()), index(bottom, changed.right()), {Qt::DisplayRole, Qt::EditRole});
}

int CellTextModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : modelRow(m_rows);
}

int CellTextModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant CellTextModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column(), gridRow(index.row()));
}

bool CellTextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_editable || role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // True even for an unchanged text, for which setCell() announces nothing.
    setCell(index.column(), gridRow(index.row()), value.toString());
    return true;
}

QVariant CellTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_fixedRows > 0)
        return cell(section, 0);
    // Numbers count the heading: with one fixed row, the first model row shows 1.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return gridRow(section);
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

#include "moc_celltextmodel.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
