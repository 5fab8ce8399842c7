#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

// How long a window may take to show and take the focus: the first window of a run can take more
// than QTest's 5 s where many runs, each with a display and a window manager of its own, share the
// processors.
constexpr int windowShowTimeout = 30000;

// What the window system says of a top-level window, for a test that waited for it in vain: on X,
// its map state, WM_STATE and frame, the window manager and whether it still runs; everywhere, how
// long the test's display has been up, where the display's script says when it came up.
std::string windowReport(const QWidget *window);

// Where the X server has a top-level window's top left on the screen, and whether a window manager
// frames it; nothing off X, or for a window not made yet.
struct ServerPlace {
    QPoint topLeft;
    bool framed = false;
};
std::optional<ServerPlace> serverPlace(const QWidget *window);

// Succeeds once the window is exposed; fails after windowShowTimeout with the window's report.
::testing::AssertionResult exposedInTime(QWidget *window);
