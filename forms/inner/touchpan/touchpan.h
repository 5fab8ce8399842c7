#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <functional>

class QAbstractScrollArea;
class QPointingDevice;
class QScrollBar;
class QTouchEvent;
class QWidget;

// Pans a scroll area with the fingers on it, as a touchscreen does: once one finger, or the middle
// of several, has moved as far as a drag starts, the content follows it by whole steps of the
// scroll bars, so that what was under the finger stays under it to within a step, and stops at
// either end without a jump. It moves only as the fingers move: where anything else moved it
// meanwhile, fingers that stay, or lift where they are, leave it there. A flick glides on, slows
// down and comes to rest on a whole step. A tap is a click where the finger touched, and a press
// held that long does nothing. Touches that begin where the area cannot scroll, or on a scroll
// bar or another scroll area inside it, are left to Qt, which makes mouse events of them.
//
// A gesture's states, and what moves it from each:
//   Resting   a touch where the area scrolls: Pressed; any other input: Resting, left to Qt.
//   Pressed   the fingers move as far as a drag starts: Panning; a finger lands or lifts:
//             Pressed, measured from the fingers' new middle; they lift: Resting, after a
//             click where the press was short and stopped no glide; the touch is cancelled:
//             Resting, without a click.
//   Panning   the fingers move: Panning, the content with them; they lift moving as fast as a
//             flick: Gliding, else Resting; the touch is cancelled: Resting, the content where it is.
//   Gliding   the glide comes to rest, or every way it goes meets an end: Resting; a touch:
//             Pressed, where lifting clicks nothing, but on a scroll bar or a scroll area inside:
//             Resting, the touch left to Qt, and on a control inside that takes touches of its
//             own (a grid that pans): Resting, the touch the control's; a key, a mouse press or
//             the wheel that the area or any widget in it takes (its scroll bars, a child control,
//             the focused one), a value the scroll bars are given by anything else, or a resize
//             of the area: Resting, and the input then does what it does at rest.
// Keys, the mouse, the wheel and resizes leave a press or a pan as it is. A gesture follows the
// device it began on: another device's touches meanwhile neither move nor end it, and are taken
// and dropped until that device lifts. A way the content cannot go, an axis without range or at
// its end, never ends the other's pan or glide.
class TouchPan : public QObject
{
    Q_OBJECT

public:
    enum class State { Resting, Pressed, Panning, Gliding };
    Q_ENUM(State)

    // The size in pixels of a step of the horizontal and of the vertical scroll bar.
    using Steps = std::function<QSizeF()>;

    // Pans AREA with touches on its viewport and on the other widgets of it given.
    TouchPan(QAbstractScrollArea *area, Steps steps, const QList<QWidget *> &alsoOn = {});

    State state() const { return m_state; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Sample {
        qint64 at;
        QPointF point;
    };

    bool touch(QWidget *on, QTouchEvent *touch);
    bool begin(QWidget *on, QTouchEvent *touch);
    void follow(QTouchEvent *touch);
    void end(QWidget *on, const QTouchEvent *touch);
    void stopGlide();
    // Milliseconds from the touch to an event of it, as the window system stamped them, which a
    // busy program reads later.
    qint64 since(const QTouchEvent *touch) const;
    // Moves the content along the ways it still goes, with the fingers' middle at a point: as far
    // from where it was at the anchor as the fingers are, in whole steps. A way that meets an end
    // goes no further in a glide.
    void scrollTo(QPointF point);
    bool followAlong(QScrollBar &bar, qreal at, qreal step, qreal &anchor, int &anchorValue);
    // The fingers' middle and the scroll bars' values that later moves are measured from.
    void anchor(QPointF point);

    class GlideWatch;
    class TouchesAgain;

    QAbstractScrollArea *m_area;
    Steps m_steps;
    QList<QWidget *> m_touched;
    GlideWatch *m_glideWatch;
    TouchesAgain *m_touchesAgain;
    State m_state = State::Resting;
    // True while the pan moves the scroll bars, whose changes then end no glide.
    bool m_scrolling = false;
    // A touch that stopped a glide is no tap.
    bool m_tapStopsGlide = false;
    qsizetype m_fingers = 0;
    // Where the fingers touched, on the screen, and the first one on the widget it touched.
    QPointF m_pressed;
    QPointF m_pressedOn;
    const QPointingDevice *m_device = nullptr;
    // Other devices whose touches came during a gesture, taken until they lift.
    QList<const QPointingDevice *> m_otherDevices;
    Qt::KeyboardModifiers m_modifiers;
    QPointF m_anchor;
    QPoint m_anchorValues;
    quint64 m_pressedAt = 0;
    QList<Sample> m_samples;
    // A glide: its speed in pixels a second when the fingers left, how long it has gone on, and
    // whether it still goes across and down.
    QPointF m_velocity;
    QPointF m_released;
    QElapsedTimer m_gliding;
    QBasicTimer m_glide;
    bool m_glidesAcross = false;
    bool m_glidesDown = false;
};
