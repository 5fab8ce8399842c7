#include "mainwindow.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

bool sendWheelNotches(QPoint at, bool across, int notches, bool shifted)
{
#ifdef Q_OS_WIN
    if (!SetCursorPos(at.x(), at.y()))
        return false;
    std::vector<INPUT> held;
    for (const auto &[hold, key] : {std::pair(shifted, VK_SHIFT), std::pair(across, VK_MENU)}) {
        if (!hold)
            continue;
        INPUT &down = held.emplace_back();
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
    }
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    const UINT count = static_cast<UINT>(held.size());
    bool sent = SendInput(count, held.data(), sizeof(INPUT)) == count;
    for (int notch = 0; notch < notches; ++notch)
        sent = sent && SendInput(1, &wheel, sizeof wheel) == 1;
    for (INPUT &up : held)
        up.ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(count, held.data(), sizeof(INPUT)) == count && sent;
#else
    // The server takes the motion before the clicks; --sync would wait for a motion that a
    // pointer already there never makes. Started by posix_spawn, since QProcess cannot start a
    // program under qemu-user, which lacks the clone() that Qt asks for.
    std::vector<std::string> words = {"xdotool", "mousemove",       std::to_string(at.x()),  std::to_string(at.y()),
                                      "click",   "--repeat",        std::to_string(notches), "--delay",
                                      "5",       across ? "7" : "5"};
    if (shifted) {
        words.insert(words.begin() + 1, {"keydown", "shift"});
        words.insert(words.end(), {"keyup", "shift"});
    }
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}
