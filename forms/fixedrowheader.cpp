/*
 * Paints a horizontal table header of one set height and colour, whose sections are filled,
 * lettered and ruled through the CellLines it holds. The setters store a value and ask for a new
 * layout or a repaint, and sizeHint and paintSection then read it.
 */
#include "fixedrowheader.h"

#include "contrast.h"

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

void FixedRowHeader::setLines(CellLines lines)
{
    m_lines = lines;
    viewport()->update();
}

QSize FixedRowHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), m_rowHeight};
}

void FixedRowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->fillRect(m_lines.interior(rect), m_fixedColor);
    // The ink is picked against the fill; the pen changes again below, before the lines.
    painter->setPen(Contrast::readableInk(m_fixedColor, palette().color(QPalette::WindowText)));
    m_lines.drawText(painter, rect, model() ? model()->headerData(logicalIndex, orientation()).toString() : QString());
    painter->setPen(palette().color(QPalette::Dark));
    m_lines.drawLines(painter, rect);
}
