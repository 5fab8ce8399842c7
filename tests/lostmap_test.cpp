#include "lostmap.h"
#include "standardcomponents.h"
#include "Unit1.h"
#include "windowreport.h"
#include "xcbreply.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window manager of the test's own on a connection of its own: it holds WM_S0, takes the
// requests to map the root's children, and maps and takes (WM_STATE Normal) each window it is
// asked to, but for the first requests it is told to lose, as openbox does while it starts. It
// frames nothing and takes no window that was mapped before it came.
class LosingWindowManager
{
public:
    explicit LosingWindowManager(int losing)
        : m_losing(losing)
        , m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        const xcb_window_t owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, owner, m_root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, owner, xcbAtom(m_connection, "WM_S0"), XCB_CURRENT_TIME);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const XcbReply<xcb_generic_error_t> error(xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
        m_running = !error;
    }
    ~LosingWindowManager() { xcb_disconnect(m_connection); }
    LosingWindowManager(const LosingWindowManager &) = delete;
    LosingWindowManager &operator=(const LosingWindowManager &) = delete;

    // False where another client already takes the root's requests, as a window manager does.
    bool running() const { return m_running; }

    // Handles what has come.
    void handleEvents()
    {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_REQUEST)
                continue;
            const xcb_window_t window = reinterpret_cast<const xcb_map_request_event_t *>(event.get())->window;
            ++m_mapRequests;
            if (m_losing > 0) {
                --m_losing;
                continue;
            }
            const xcb_atom_t state = xcbAtom(m_connection, "WM_STATE");
            const uint32_t normal[] = {1, XCB_NONE};
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, state, state, 32, 2, normal);
            xcb_map_window(m_connection, window);
            xcb_flush(m_connection);
        }
    }

    int mapRequests() const { return m_mapRequests; }

private:
    int m_losing;
    int m_mapRequests = 0;
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
    bool m_running = false;
};

bool viewable(const QWidget &window)
{
    auto *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.winId())), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Handles the window manager's events until a condition holds, or for the window tests' time.
bool handledUntil(LosingWindowManager &manager, const std::function<bool()> &done)
{
    return QTest::qWaitFor(
        [&] {
            manager.handleEvents();
            return done();
        },
        windowShowTimeout);
}

class LostMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "these tests are for X11";
        form = TForm::create<TForm1>(standardComponents());
    }

    // Shows the form and handles the window manager's events until the form is exposed, or for the
    // window tests' time.
    bool showUntilExposed(LosingWindowManager &manager)
    {
        form->show();
        return handledUntil(manager, [this] { return form->windowHandle()->isExposed(); });
    }

    // Handles the window manager's events until the form's guard has no check to come: it found the
    // window taken, or has made all its checks.
    bool watchedToTheEnd(LosingWindowManager &manager)
    {
        const auto *guard = form->findChild<LostMapGuard *>(QString(), Qt::FindDirectChildrenOnly);
        return guard && handledUntil(manager, [guard] { return !guard->watching(); });
    }

    std::unique_ptr<TForm1> form;
};

// The request the window manager lost is made again, once.
TEST_F(LostMap, AWindowManagerThatLosesTheFirstRequestIsAskedAgain)
{
    LosingWindowManager manager(1);
    ASSERT_TRUE(manager.running()) << "another window manager runs on this display";
    ASSERT_TRUE(showUntilExposed(manager)) << windowReport(form.get());
    ASSERT_TRUE(watchedToTheEnd(manager));
    EXPECT_EQ(manager.mapRequests(), 2);
    EXPECT_TRUE(viewable(*form));
}

TEST_F(LostMap, AWindowManagerThatTakesTheWindowIsAskedOnce)
{
    LosingWindowManager manager(0);
    ASSERT_TRUE(manager.running()) << "another window manager runs on this display";
    ASSERT_TRUE(showUntilExposed(manager)) << windowReport(form.get());
    ASSERT_TRUE(watchedToTheEnd(manager));
    EXPECT_EQ(manager.mapRequests(), 1);
}

// Mapped on the bare server, the window is passed over by a window manager that comes next: it is
// unmapped and asked for again.
TEST_F(LostMap, AWindowMappedBeforeTheWindowManagerCameIsAskedForAgain)
{
    form->show();
    ASSERT_TRUE(exposedInTime(form.get()));
    LosingWindowManager manager(0);
    ASSERT_TRUE(manager.running()) << "another window manager runs on this display";
    EXPECT_TRUE(handledUntil(manager, [&] { return manager.mapRequests() == 1 && viewable(*form); }))
        << manager.mapRequests() << " requests; " << windowReport(form.get());
    ASSERT_TRUE(watchedToTheEnd(manager));
    EXPECT_EQ(manager.mapRequests(), 1);
}

// A window the program hides before the check stays hidden.
TEST_F(LostMap, AHiddenWindowIsNotShownAgain)
{
    LosingWindowManager manager(1);
    ASSERT_TRUE(manager.running()) << "another window manager runs on this display";
    form->show();
    ASSERT_TRUE(handledUntil(manager, [&] { return manager.mapRequests() == 1; })) << "the window was never asked for";
    form->hide();
    const auto *guard = form->findChild<LostMapGuard *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->watching());
    manager.handleEvents();
    EXPECT_EQ(manager.mapRequests(), 1);
    EXPECT_FALSE(viewable(*form));
}

} // namespace
