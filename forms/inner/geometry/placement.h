#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <numeric>

// Where a window's frame goes on an area too small for its stored place: moved
// only as far as needed to lie inside from left to right and from top to bottom;
// where it is wider or taller than the area, at the area's left or top edge, so
// that its title bar stays reachable. Its size never changes.
inline QPoint placeInside(const QRect &frame, const QRect &area)
{
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        const int fitted = qMin(start, areaStart + areaLength - length);
        return qMax(fitted, areaStart);
    };
    return {fit(frame.x(), frame.width(), area.x(), area.width()),
            fit(frame.y(), frame.height(), area.y(), area.height())};
}

// The largest size up to a window's that spans whole device pixels at a device pixel ratio, in
// logical pixels: at 1.25 a multiple of 4 each way, at 1.5 of 2. Ratios are taken as compositors
// give them, in 120ths.
inline QSize wholeDevicePixels(const QSize &size, qreal ratio)
{
    const int step = 120 / std::gcd(120, qRound(ratio * 120));
    return {size.width() - (size.width() % step), size.height() - (size.height() % step)};
}
