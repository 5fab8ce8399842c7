// Loaded into the program by LD_PRELOAD, this holds for good every thread but the main one that
// reads the Wayland connection once the program's event loop has ended: where Qt 6.4's Wayland
// client was found waiting for its event thread as it disconnects.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

struct wl_display;

namespace {
std::atomic<bool> loopEnded{false};
}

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
    // Qt's platform plugin, and the Wayland library with it, is loaded after this one, into a scope
    // of its own.
    static const auto real = reinterpret_cast<int (*)(wl_display *)>(
        dlsym(dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD), "wl_display_read_events"));
    if (loopEnded && gettid() != getpid()) {
        std::fputs("held a thread that reads the Wayland connection\n", stderr);
        for (;;)
            pause();
    }
    return real(display);
}
