// Loaded into the program by LD_PRELOAD, this holds for good every thread but the main one that
// reads the Wayland connection, once the program's event loop has ended: where Qt 6.4's Wayland
// client was found waiting for its event thread as it disconnects. A reader is held the next time
// it reads, prepares to read or wakes from its poll, which it does at the latest when Qt tells it
// to stop: so at least one reader is held in every run, whatever it was doing as the loop ended.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

struct wl_display;
struct wl_event_queue;
struct pollfd;

namespace {

std::atomic<bool> loopEnded{false};
thread_local bool readsTheConnection = false;

void holdAReaderOnceTheLoopEnded()
{
    if (!loopEnded || !readsTheConnection || gettid() == getpid())
        return;
    std::fputs("held a thread that reads the Wayland connection\n", stderr);
    for (;;)
        pause();
}

// Qt's platform plugin, and the Wayland library with it, is loaded after this one, into a scope of
// its own.
template <class Function> Function *waylands(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD), name));
}

} // namespace

class QApplication
{
public:
    static int exec();
};

int QApplication::exec()
{
    static const auto real = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    const int status = real();
    loopEnded = true;
    return status;
}

extern "C" int wl_display_read_events(wl_display *display)
{
    static const auto real = waylands<int(wl_display *)>("wl_display_read_events");
    readsTheConnection = true;
    holdAReaderOnceTheLoopEnded();
    return real(display);
}

extern "C" int wl_display_prepare_read(wl_display *display)
{
    static const auto real = waylands<int(wl_display *)>("wl_display_prepare_read");
    readsTheConnection = true;
    holdAReaderOnceTheLoopEnded();
    return real(display);
}

extern "C" int wl_display_prepare_read_queue(wl_display *display, wl_event_queue *queue)
{
    static const auto real = waylands<int(wl_display *, wl_event_queue *)>("wl_display_prepare_read_queue");
    readsTheConnection = true;
    holdAReaderOnceTheLoopEnded();
    return real(display, queue);
}

// A reader waits for the connection, or for Qt's word to stop, in poll().
extern "C" int poll(pollfd *fds, unsigned long count, int timeout)
{
    static const auto real = reinterpret_cast<int (*)(pollfd *, unsigned long, int)>(dlsym(RTLD_NEXT, "poll"));
    const int ready = real(fds, count, timeout);
    holdAReaderOnceTheLoopEnded();
    return ready;
}
