#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// What a Wayland compositor shows of this program's windows, asked of the compositor itself,
// since a Wayland client knows neither where its windows are nor what the output shows: sway's
// tree for a window's place and size, and grim for the output's pixels.
namespace Compositor {

bool isWayland();
// This program's one window, or its window of that title: its content on the output, in logical
// pixels; empty where the compositor shows none.
QRect windowPlace(const QString &title = {});
// What the output shows of that window, in device pixels; null where no screenshot could be had.
QImage windowPixels(const QString &title = {});
// Resizes this program's window as a user's drag of its bottom right corner would, at the
// output's top left: the compositor asks, the window answers.
bool resizeWindow(QSize size);

} // namespace Compositor
