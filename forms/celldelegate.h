#pragma once

#include <QStyledItemDelegate>

// Paints an ordinary grid cell: text 2 pixels in from the left and top, 1-pixel
// lines at its right and bottom, and the current cell highlighted while the grid
// does not have the focus, outlined while it does.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(QObject *parent = nullptr);

    void setLines(bool vertical, bool horizontal);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool m_vertLine = true;
    bool m_horzLine = true;
};
