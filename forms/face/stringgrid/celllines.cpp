#include "celllines.h"

#include <QColor>
#include <QPainter>

namespace {

// The device pixels a section covers: each edge rounded on its own, so that a section
// ends exactly where the next one begins, at any device pixel ratio.
QRect deviceSection(const QPainter *painter, const QRect &section)
{
    const QTransform &toDevice = painter->deviceTransform();
    const QPointF start = toDevice.map(QPointF(section.topLeft()));
    const QPointF end = toDevice.map(QPointF(section.left() + section.width(), section.top() + section.height()));
    return {QPoint(qRound(start.x()), qRound(start.y())), QPoint(qRound(end.x()) - 1, qRound(end.y()) - 1)};
}

// In the colour whole: a style's translucent colour (Windows 11's base) would show what lies
// under it, which differs from a cell to its lines and to the heading.
void fillDevicePixels(QPainter *painter, const QRect &pixels, const QColor &color)
{
    if (!pixels.isEmpty())
        painter->fillRect(painter->deviceTransform().inverted().mapRect(QRectF(pixels)), wholeColor(color));
}

} // namespace

QColor wholeColor(const QColor &color)
{
    return QColor::fromRgb(color.rgb());
}

QRect CellLines::interiorPixels(const QPainter *painter, const QRect &section) const
{
    return deviceSection(painter, section).adjusted(0, 0, vertical ? -1 : 0, horizontal ? -1 : 0);
}

QRect CellLines::interior(const QRect &section) const
{
    return section.adjusted(0, 0, vertical ? -1 : 0, horizontal ? -1 : 0);
}

void CellLines::fillInterior(QPainter *painter, const QRect &section, const QColor &color) const
{
    fillDevicePixels(painter, interiorPixels(painter, section), color);
}

void CellLines::drawText(QPainter *painter, const QRect &section, const QString &text) const
{
    painter->drawText(interior(section).adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void CellLines::drawLines(QPainter *painter, const QRect &section, const QColor &color) const
{
    const QRect pixels = deviceSection(painter, section);
    if (vertical)
        fillDevicePixels(painter, QRect(pixels.right(), pixels.top(), 1, pixels.height()), color);
    if (horizontal)
        fillDevicePixels(painter, QRect(pixels.left(), pixels.bottom(), pixels.width(), 1), color);
}

void CellLines::drawFocusFrame(QPainter *painter, const QRect &section, const QColor &color) const
{
    const QRect pixels = interiorPixels(painter, section);
    for (int x = pixels.left(); x <= pixels.right(); x += 2) {
        fillDevicePixels(painter, QRect(x, pixels.top(), 1, 1), color);
        fillDevicePixels(painter, QRect(x, pixels.bottom(), 1, 1), color);
    }
    for (int y = pixels.top(); y <= pixels.bottom(); y += 2) {
        fillDevicePixels(painter, QRect(pixels.left(), y, 1, 1), color);
        fillDevicePixels(painter, QRect(pixels.right(), y, 1, 1), color);
    }
}
