#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QRect>
#include <QString>

// The texts of a grid of cells, addressed column first by grid rows, which count from the
// heading's. Grid rows above fixedRows() form the heading and are offered as horizontal
// header data; the model's rows are the grid rows below them.
class CellTextModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CellTextModel(QObject *parent = nullptr);

    void resize(int cols, int rows, int fixedRows);
    int gridColCount() const { return m_cols; }
    int gridRowCount() const { return m_rows; }
    int fixedRows() const { return m_fixedRows; }
    int modelRow(int gridRow) const { return gridRow - m_fixedRows; }
    int gridRow(int modelRow) const { return modelRow + m_fixedRows; }

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    void setEditable(bool editable) { m_editable = editable; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void announceChanges();
    qsizetype offset(int col, int row) const { return (qsizetype(row) * m_cols) + col; }

    QList<QString> m_cells;
    int m_cols = 0;
    int m_rows = 0;
    int m_fixedRows = 0;
    bool m_editable = false;
    QRect m_changed; // cells written since the last announcement, as column x and row y
    bool m_announcementPending = false;
};
