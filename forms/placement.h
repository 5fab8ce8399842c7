#pragma once

#include <QPoint>
#include <QRect>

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
