#include "fixedrowheader.h"

#include <QPainter>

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

void FixedRowHeader::setLines(bool vertical, bool horizontal)
{
    m_vertLine = vertical;
    m_horzLine = horizontal;
    viewport()->update();
}

QSize FixedRowHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), m_rowHeight};
}

void FixedRowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QRect cell = rect.adjusted(0, 0, m_vertLine ? -1 : 0, m_horzLine ? -1 : 0);
    painter->fillRect(cell, m_fixedColor);
    painter->setPen(palette().color(QPalette::WindowText));
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);

    painter->setPen(palette().color(QPalette::Dark));
    if (m_vertLine)
        painter->drawLine(rect.topRight(), rect.bottomRight());
    if (m_horzLine)
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}
