#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>

class QEvent;
class QWidget;

// How a form's window behaves on the screen, once its controls are built: scaled to the screen
// and placed on it when this is made, and from then on sized with its frame, of whole device
// pixels under a Wayland compositor's fractional scale, and with the keyboard focus on its first
// control when it shows. Owned by the window, which passes it each of its events once it has
// handled them (windowEvent).
//
// The design's outer size includes the window manager's frame; its place is kept wherever the
// screen's available area holds the window there. A window larger than that area is made as
// large as the area.
//
// A window closed can be closed again: Qt tears the native window down once a close is accepted,
// and then takes a later close() for done without a close event, so that Qt::WA_DeleteOnClose
// set after the first close would never destroy the window. The native window is made again,
// unmapped, as the close ends.
class FormWindow : public QObject
{
    Q_OBJECT

public:
    // What the description gives the window: its place and outer size, and the screen's pixels
    // per inch and the form font's text height that places and sizes are given for.
    struct Design {
        QPoint place;
        QSize outerSize;
        int pixelsPerInch = 96;
        int textHeight = 0;
    };

    // Scales the window and its controls to the screen at the design's place. The window
    // publishes its FontHeight, as a form does.
    FormWindow(QWidget *window, const QList<QWidget *> &controls, const Design &design);

    // Sizes the window to the design's outer size, as far as the screen's available area holds
    // it, and places it there.
    void placeOnScreen();

    void windowEvent(QEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fontsInPixels();
    void scaleToScreen();
    void fitFrame();
    void keepWholeDevicePixels();
    void focusFirstControl();
    void watchCloses();

    QWidget *m_window;
    QList<QWidget *> m_controls;
    Design m_design;
    bool m_frameFitted = false;
};
