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
class QTouchEvent;
class QWidget;

// Pans a scroll area with the fingers on it, as a touchscreen does: once one finger, or the middle
// of several, has moved as far as a drag starts, the content follows it by whole steps of the
// scroll bars, so that what was under the finger stays under it to within a step, and stops at
// either end without a jump. A flick glides on, slows down and comes to rest on a whole step. A
// tap is a click where the finger touched, and a press held that long does nothing. Touches that
// begin where the area cannot scroll, or on a scroll bar or another scroll area inside it, are
// left to Qt, which makes mouse events of them.
class TouchPan : public QObject
{
    Q_OBJECT

public:
    // The size in pixels of a step of the horizontal and of the vertical scroll bar.
    using Steps = std::function<QSizeF()>;

    // Pans AREA with touches on its viewport and on the other widgets of it given.
    TouchPan(QAbstractScrollArea *area, Steps steps, const QList<QWidget *> &alsoOn = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Sample {
        qint64 at;
        QPointF point;
    };

    bool begin(QWidget *on, QTouchEvent *touch);
    void follow(QTouchEvent *touch);
    void end(QWidget *on, const QTouchEvent *touch);
    // Milliseconds from the touch to an event of it, as the window system stamped them, which a
    // busy program reads later.
    qint64 since(const QTouchEvent *touch) const;
    // Where the content goes with the fingers' middle at a point: as far from where it was at the
    // anchor as the fingers are, in whole steps. True where it met an end of a scroll bar.
    bool scrollTo(QPointF point);
    // The fingers' middle and the scroll bars' values that later moves are measured from.
    void anchor(QPointF point);

    QAbstractScrollArea *m_area;
    Steps m_steps;
    bool m_touching = false;
    bool m_panning = false;
    // A touch that stopped a glide is no tap.
    bool m_tapStopsGlide = false;
    qsizetype m_fingers = 0;
    // Where the fingers touched, on the screen, and the first one on the widget it touched.
    QPointF m_pressed;
    QPointF m_pressedOn;
    const QPointingDevice *m_device = nullptr;
    Qt::KeyboardModifiers m_modifiers;
    QPointF m_anchor;
    QPoint m_anchorValues;
    quint64 m_pressedAt = 0;
    QList<Sample> m_samples;
    // A glide: its speed in pixels a second when the fingers left, and how long it has gone on.
    QPointF m_velocity;
    QPointF m_released;
    QElapsedTimer m_gliding;
    QBasicTimer m_glide;
};
