#include "fixedrowheader.h"

#include "contrast.h"

#include <QPainter>
#include <QStyle>

FixedRowHeader::FixedRowHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FixedRowHeader::setRowHeight(int height)
{
    m_rowHeight = height;
    updateGeometry();
}

void FixedRowHeader::setFixedColor(const QColor &color)
{
    m_fixedColor = color;
    viewport()->update();
}

void FixedRowHeader::setLines(CellLines lines)
{
    m_lines = lines;
    viewport()->update();
}

QSize FixedRowHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), m_rowHeight};
}

void FixedRowHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // Beyond the last cell the heading shows the grid's own colour, as the rows below it do: on the
    // right, or on the left where the grid is laid out from right to left.
    const int end = length() - offset();
    const QRect area = viewport()->rect();
    if (end < area.width()) {
        QPainter painter(viewport());
        painter.fillRect(QStyle::visualRect(layoutDirection(), area, area.adjusted(end, 0, 0, 0)),
                         wholeColor(palette().color(QPalette::Base)));
    }
}

void FixedRowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    m_lines.fillInterior(painter, rect, m_fixedColor);
    painter->setPen(Contrast::readableInk(m_fixedColor, palette().color(QPalette::WindowText)));
    m_lines.drawText(painter, rect, model() ? model()->headerData(logicalIndex, orientation()).toString() : QString());
    m_lines.drawLines(painter, rect, palette().color(QPalette::Dark));
}

#include "moc_fixedrowheader.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
