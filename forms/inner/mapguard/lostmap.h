#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Shows a top-level window again where the X window manager has lost it. Under X a window manager
// takes the program's request to map a window and maps it framed; one that starts at the same
// moment can lose the request (openbox 3.6 reads it into a queue of its own while it starts and
// handles it only once another event reaches it), and the window then stays unmapped, or mapped
// without a frame, for good. A while after the program shows the window, while no window manager
// has taken it (set its WM_STATE), the window is mapped again: through the window manager where one
// runs, which then takes it. Elsewhere than on X it does nothing.
//
// Its life: idle until the program shows the window; then watching, with a check to come. A check
// that finds the window taken, or the last of the checks, or the program's hiding the window makes
// it idle again; any other check maps the window again where it needs it and stays watching.
class LostMapGuard : public QObject
{
    Q_OBJECT

public:
    explicit LostMapGuard(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // True while a check is to come.
    bool watching() const { return m_timer.isActive(); }

    // The first check comes this long after the window is shown; each one after twice as long
    // after the one before.
    static constexpr int firstCheck = 1000;
    static constexpr int checks = 4;

private:
    void check();

    QWidget *m_window;
    QTimer m_timer;
    int m_checksLeft = 0;
};
