#include "lostmap.h"

#include "xcbreply.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

#if QT_CONFIG(xcb)
xcb_connection_t *xcbConnection()
{
    if (QGuiApplication::platformName() != "xcb"_L1)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The number of the X screen whose root window is given, as the window managers' selection WM_Sn names it.
int screenNumber(xcb_connection_t *connection, xcb_window_t root)
{
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0; xcb_screen_next(&it), ++number) {
        if (it.data->root == root)
            return number;
    }
    return 0;
}
#endif

} // namespace

LostMapGuard::LostMapGuard(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LostMapGuard::check);
    window->installEventFilter(this);
}

bool LostMapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && m_window->isWindow()) {
        // A show that the program asks for, not the window system's after a minimized window returns.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            m_checksLeft = checks;
            m_timer.start(firstCheck);
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            m_timer.stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

void LostMapGuard::check()
{
#if QT_CONFIG(xcb)
    xcb_connection_t *connection = xcbConnection();
    if (!connection || !m_window->isVisible() || !m_window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto window = static_cast<xcb_window_t>(m_window->winId());
    const auto attributesAsked = xcb_get_window_attributes(connection, window);
    const auto treeAsked = xcb_query_tree(connection, window);
    const auto stateAsked =
        xcb_get_property(connection, 0, window, xcbAtom(connection, "WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributesAsked, nullptr));
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, treeAsked, nullptr));
    const XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(connection, stateAsked, nullptr));
    if (!attributes || !tree || !state)
        return;
    // Taken: the window manager has it, minimized or not.
    if (state->type != XCB_ATOM_NONE)
        return;
    const xcb_atom_t managers = xcbAtom(connection, "WM_S" + QByteArray::number(screenNumber(connection, tree->root)));
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, managers), nullptr));
    const bool managerRuns = owner && owner->owner != XCB_NONE;
    const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    if (!mapped) {
        // Goes to the window manager as a new request, which wakes one that holds the first, or
        // maps the window on a bare server.
        xcb_map_window(connection, window);
        xcb_flush(connection);
    } else if (managerRuns && tree->parent == tree->root) {
        // Mapped before the window manager came, and passed over by it.
        xcb_unmap_window(connection, window);
        xcb_map_window(connection, window);
        xcb_flush(connection);
    }
    if (--m_checksLeft > 0)
        m_timer.start(m_timer.interval() * 2);
#endif
}

#include "moc_lostmap.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
