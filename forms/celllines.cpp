/*
 * Divides a grid section between text and lines: the lines take its last pixel column and row,
 * which interior() leaves out.
 */
#include "celllines.h"

#include <QPainter>

QRect CellLines::interior(const QRect &section) const
{
    return section.adjusted(0, 0, vertical ? -1 : 0, horizontal ? -1 : 0);
}

// Uses the painter's current font and pen, which the caller sets beforehand.
void CellLines::drawText(QPainter *painter, const QRect &section, const QString &text) const
{
    painter->drawText(interior(section).adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void CellLines::drawLines(QPainter *painter, const QRect &section) const
{
    if (vertical)
        painter->drawLine(section.topRight(), section.bottomRight());
    if (horizontal)
        painter->drawLine(section.bottomLeft(), section.bottomRight());
}
