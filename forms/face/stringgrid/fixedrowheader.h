#pragma once

#include "celllines.h"

#include <QColor>
#include <QHeaderView>

// The heading row of a string grid: flat cells in one colour, texts 2 pixels in,
// 1-pixel lines, neither clickable nor movable. It stays in place while the rows
// scroll because it is the view's horizontal header, which follows only the view's
// horizontal scroll bar.
class FixedRowHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit FixedRowHeader(QWidget *parent = nullptr);

    void setRowHeight(int height);
    void setFixedColor(const QColor &color);
    void setLines(CellLines lines);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int m_rowHeight = 0;
    QColor m_fixedColor;
    CellLines m_lines;
};
