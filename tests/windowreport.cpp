/*
 * Asks the X server directly about a test window, bypassing what Qt believes, and turns the
 * answers into text for a failed test or a position to compare. exposedInTime waits first and
 * builds the report only on a timeout, so a passing test pays for no extra queries. Both
 * windowReport and serverPlace check that the native window exists before asking for its id, and
 * off X they leave the server queries out.
 */
#include "windowreport.h"

#include "xcbreply.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QTest>

#if QT_CONFIG(xcb)
#include <signal.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#if QT_CONFIG(xcb)
QString x11Report(xcb_connection_t *connection, xcb_window_t window)
{
    // Each request waits for its own reply. The null last argument drops the error details, so a
    // failed request shows up only as a null reply.
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!attributes || !tree)
        return u"the X server has no window 0x%1"_s.arg(window, 0, 16);
    static const char *const mapStates[] = {"unmapped", "mapped under an unmapped parent", "viewable"};
    // The names stand in the order of the protocol's map states 0 to 2, and the remainder keeps
    // the index inside the array.
    QString report =
        u"X window 0x%1 is %2"_s.arg(window, 0, 16).arg(QLatin1StringView(mapStates[attributes->map_state % 3]));

    const XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, xcbAtom(connection, "WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    static const char *const wmStates[] = {"Withdrawn", "Normal", "2", "Iconic"};
    // One 32-bit unit was asked for, so fewer than 4 bytes means there is no whole value to read
    // below.
    if (!state || state->type == XCB_ATOM_NONE || xcb_get_property_value_length(state.get()) < 4) {
        report += u", has no WM_STATE"_s;
    } else {
        const uint32_t value = *static_cast<const uint32_t *>(xcb_get_property_value(state.get()));
        report += u", WM_STATE %1"_s.arg(value < 4 ? QLatin1StringView(wmStates[value]) : QString::number(value));
    }
    // A window manager that frames windows reparents them into its own, so a parent other than the
    // root means a frame.
    report += tree->parent == tree->root ? u", is not framed (its parent is the root)"_s
                                         : u", is framed by 0x%1"_s.arg(tree->parent, 0, 16);

    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, xcbAtom(connection, "WM_S0")), nullptr));
    report +=
        owner && owner->owner != XCB_NONE ? u"; a window manager holds WM_S0"_s : u"; no window manager holds WM_S0"_s;
    bool known = false;
    const int managerPid = qEnvironmentVariableIntValue("KUBOLAN_WM_PID", &known);
    // Signal 0 delivers nothing and only tests whether the process can be signalled.
    if (known)
        report += kill(managerPid, 0) == 0 ? u", its process %1 runs"_s.arg(managerPid)
                                           : u", its process %1 has ended"_s.arg(managerPid);
    return report;
}
#endif

} // namespace

std::optional<ServerPlace> serverPlace(const QWidget *window)
{
#if QT_CONFIG(xcb)
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // winId() would create a missing native window, so this test must come before it.
    if (!x11 || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree)
        return std::nullopt;
    // Translates the window's own origin, not its frame's: with a frame at (100, 80) and the
    // window at (4, 24) inside it, the result is (104, 104).
    const XcbReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, tree->root, 0, 0), nullptr));
    if (!place)
        return std::nullopt;
    return ServerPlace{.topLeft = QPoint(place->dst_x, place->dst_y), .framed = tree->parent != tree->root};
#else
    static_cast<void>(window);
    return std::nullopt;
#endif
}

std::string windowReport(const QWidget *window)
{
    QString report = u"on %1"_s.arg(QGuiApplication::platformName());
    if (window->windowHandle())
        report += window->windowHandle()->isExposed() ? u", exposed"_s : u", not exposed"_s;
#if QT_CONFIG(xcb)
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && window->testAttribute(Qt::WA_WState_Created))
        report += u"; "_s + x11Report(x11->connection(), static_cast<xcb_window_t>(window->winId()));
#endif
    bool known = false;
    const double since = qEnvironmentVariable("KUBOLAN_DISPLAY_SINCE").toDouble(&known);
    // The variable holds seconds since the epoch: 1000.5 read at 1012500 ms gives "12.0 s ago".
    if (known)
        report +=
            u"; the display came up %1 s ago"_s.arg(QDateTime::currentMSecsSinceEpoch() / 1000.0 - since, 0, 'f', 1);
    return report.toStdString();
}

::testing::AssertionResult exposedInTime(QWidget *window)
{
    if (QTest::qWaitForWindowExposed(window, windowShowTimeout))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window was not exposed within " << windowShowTimeout / 1000
                                         << " s: " << windowReport(window);
}
