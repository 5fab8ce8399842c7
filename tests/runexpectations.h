#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// What a run of the window tests was set up for, given on its command line as
// --expect NAME=VALUE, so that tests assert what they found rather than adapt to it.
namespace RunExpectations {

void take(int &argc, char **argv);
QString value(const char *name);

// "X,Y" and "X,Y,W,H": none where the run names none; a malformed one throws.
std::optional<QPoint> point(const char *name);
std::optional<QRect> rect(const char *name);

} // namespace RunExpectations
