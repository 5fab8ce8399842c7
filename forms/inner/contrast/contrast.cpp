/*
 * Works out the contrast ratio of two colours from their relative luminances and picks an ink for
 * a background by it.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return (0.2126 * linear(rgb.redF())) + (0.7152 * linear(rgb.greenF())) + (0.0722 * linear(rgb.blueF()));
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give (1 + 0.05) / (0 + 0.05) = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableInk(const QColor &background, const QColor &systemInk)
{
    if (ratio(background, systemInk) >= readableRatio)
        return systemInk;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(background, black) >= ratio(background, white) ? black : white;
}

} // namespace Contrast
