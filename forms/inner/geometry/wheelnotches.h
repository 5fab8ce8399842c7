#pragma once

#include <QObject>

// Turns a wheel notch with Shift or Ctrl held, which Qt's scroll bars take as a whole page,
// into what desktop users expect of it, on the viewport of a scroll area it watches: with Ctrl
// a plain notch, with Shift a notch sideways, as a tilted wheel's is with Shift or without. A
// notch never jumps a page.
class WheelNotches : public QObject
{
    Q_OBJECT

public:
    explicit WheelNotches(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
