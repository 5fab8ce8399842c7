#pragma once

#include "celllines.h"

#include <QStyledItemDelegate>

// Paints an ordinary grid cell: text 2 pixels in from the left and top, 1-pixel
// lines at its right and bottom, and the current cell highlighted while the grid
// does not have the focus, framed in dots while it does.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(QObject *parent = nullptr);

    void setLines(CellLines lines) { m_lines = lines; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CellLines m_lines;
};
