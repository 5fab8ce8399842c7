#pragma once

#include <QColor>

// Text on a colour that a form description fixes must stay readable whatever the
// desktop's palette: the contrast ratio and threshold are those of WCAG 2, level AA.
namespace Contrast {

inline constexpr double readableRatio = 4.5;

double ratio(const QColor &a, const QColor &b);

// The system's ink where it is readable on the background, else black or white,
// whichever contrasts more.
QColor readableInk(const QColor &background, const QColor &systemInk);

} // namespace Contrast
