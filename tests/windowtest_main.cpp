#include "compositor.h"
#include "runexpectations.h"
#include "tapplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A Wayland compositor gives a window its scale once the window shows on an output, which can be
// after it is first exposed; until then, and on its screens, Qt has the whole scale above it.
double shownRatio(double expected)
{
    if (!Compositor::isWayland())
        return QGuiApplication::primaryScreen()->devicePixelRatio();
    QWidget probe;
    probe.resize(200, 100);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe))
        return 0.0;
    const auto scaled = [&] { return qFuzzyCompare(probe.devicePixelRatio(), expected); };
    return QTest::qWaitFor(scaled, 2000) ? expected : probe.devicePixelRatio();
}

} // namespace

// Window tests run inside the program's own application object, on a screen of
// the pixels per inch the run names with --expect dpi=N, at the device pixel
// ratio it names with --expect ratio=R (1 unless named), and in the style it names with
// --expect style=NAME, which on Windows is Windows 10's, windowsvista, unless named.
int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    RunExpectations::take(argc, argv);
    TApplication application(argc, argv);
    application.initialize();

    bool known = false;
    const int expectedDpi = RunExpectations::value("dpi").toInt(&known);
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    if (!known) {
        std::fprintf(stderr, "%s: say which pixels per inch this run is for, with --expect dpi=N\n", argv[0]);
        return 1;
    }
    if (screenDpi != expectedDpi) {
        std::fprintf(stderr, "%s: the screen reports %d pixels per inch, but this run is for %d; nothing was tested\n",
                     argv[0], screenDpi, expectedDpi);
        return 1;
    }
    const QString namedRatio = RunExpectations::value("ratio");
    const double expectedRatio = namedRatio.isEmpty() ? 1.0 : namedRatio.toDouble(&known);
    const double screenRatio = shownRatio(expectedRatio);
    if (!known || !qFuzzyCompare(screenRatio, expectedRatio)) {
        std::fprintf(stderr, "%s: the screen's device pixel ratio is %g, but this run is for %s; nothing was tested\n",
                     argv[0], screenRatio, namedRatio.isEmpty() ? "1" : qPrintable(namedRatio));
        return 1;
    }
    QString expectedStyle = RunExpectations::value("style");
#ifdef Q_OS_WIN
    if (expectedStyle.isEmpty())
        expectedStyle = u"windowsvista"_s;
#endif
    if (!expectedStyle.isEmpty() && QApplication::style()->name() != expectedStyle) {
        std::fprintf(stderr, "%s: the style is %s, but this run is for %s; nothing was tested\n", argv[0],
                     qPrintable(QApplication::style()->name()), qPrintable(expectedStyle));
        return 1;
    }
    return RUN_ALL_TESTS();
}
