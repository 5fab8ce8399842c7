#include "touchpan.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimerEvent>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How fast fingers leave the screen in a flick, at the least, how fast a glide starts at the most,
// and how fast it slows down, in pixels a second and a second squared; the speed is read from the
// last moves.
constexpr qreal flickSpeed = 400;
constexpr qreal fastestGlide = 8000;
constexpr qreal deceleration = 2500;
constexpr qint64 speedWindow = 100;
constexpr int glideInterval = 16;

// The middle of the fingers on the screen, in the screen's coordinates.
QPointF middle(const QTouchEvent *touch)
{
    QPointF sum;
    qsizetype count = 0;
    for (const QEventPoint &point : touch->points()) {
        if (point.state() == QEventPoint::Released && touch->type() != QEvent::TouchEnd)
            continue;
        sum += point.globalPosition();
        ++count;
    }
    return count ? sum / qreal(count) : sum;
}

qsizetype fingersDown(const QTouchEvent *touch)
{
    return std::ranges::count_if(touch->points(),
                                 [](const QEventPoint &point) { return point.state() != QEventPoint::Released; });
}

} // namespace

// While a glide goes on, the input that any widget of the area takes, its children's too: a key
// to the focused button, a press on a control, the wheel over it.
class TouchPan::GlideWatch : public QObject
{
public:
    explicit GlideWatch(TouchPan *pan)
        : QObject(pan)
        , m_pan(pan)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (inArea(watched))
                m_pan->stopGlide();
            return false;
        case QEvent::TouchBegin:
            // A finger on a control inside that takes touches of its own, a grid that pans, say;
            // those on the pan's own widgets it meets itself.
            if (inArea(watched) && !m_pan->m_touched.contains(watched))
                m_pan->stopGlide();
            return false;
        default:
            return false;
        }
    }

private:
    bool inArea(QObject *watched) const
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && (widget == m_pan->m_area || m_pan->m_area->isAncestorOf(widget));
    }

    TouchPan *m_pan;
};

// Qt takes the end of any device's touches on a widget for the end of all of them, and passes it
// no more; so where another device's touches end during a gesture, the widget takes touches
// again before Qt next sorts a touch of the window to its widgets, which may be in the same turn
// of the event loop.
class TouchPan::TouchesAgain : public QObject
{
public:
    explicit TouchesAgain(TouchPan *pan)
        : QObject(pan)
    {
    }
    void add(QWidget *widget)
    {
        if (m_widgets.isEmpty())
            QCoreApplication::instance()->installEventFilter(this);
        if (!m_widgets.contains(widget))
            m_widgets.append(widget);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (watched->isWindowType()) {
                for (const QPointer<QWidget> &widget : std::exchange(m_widgets, {}))
                    if (widget)
                        widget->setAttribute(Qt::WA_WState_AcceptedTouchBeginEvent);
                QCoreApplication::instance()->removeEventFilter(this);
            }
            return false;
        default:
            return false;
        }
    }

private:
    QList<QPointer<QWidget>> m_widgets;
};

TouchPan::TouchPan(QAbstractScrollArea *area, Steps steps, const QList<QWidget *> &alsoOn)
    : QObject(area)
    , m_area(area)
    , m_steps(std::move(steps))
    , m_touched(QList<QWidget *>{area->viewport()} + alsoOn)
    , m_glideWatch(new GlideWatch(this))
    , m_touchesAgain(new TouchesAgain(this))
{
    for (QWidget *widget : std::as_const(m_touched)) {
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
        // Qt's own pan gesture scrolls by a step for every pixel that two fingers move.
        widget->ungrabGesture(Qt::PanGesture);
        widget->installEventFilter(this);
    }
    // What else ends a glide: a resize of the area, presses and drags of its scroll bars, values
    // given them by anything but the pan, and (GlideWatch) keys, mouse presses and the wheel.
    area->installEventFilter(this);
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        connect(bar, &QAbstractSlider::sliderPressed, this, &TouchPan::stopGlide);
        connect(bar, &QAbstractSlider::valueChanged, this, [this] {
            if (!m_scrolling)
                stopGlide();
        });
    }
}

bool TouchPan::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return m_touched.contains(watched) && touch(static_cast<QWidget *>(watched), static_cast<QTouchEvent *>(event));
    case QEvent::Resize:
        stopGlide();
        return false;
    default:
        return false;
    }
}

bool TouchPan::touch(QWidget *on, QTouchEvent *touch)
{
    const QPointingDevice *device = touch->pointingDevice();
    // A device begins afresh once all its touches have lifted.
    if (touch->type() == QEvent::TouchBegin)
        m_otherDevices.removeAll(device);
    const bool inGesture = m_state == State::Pressed || m_state == State::Panning;
    if (m_otherDevices.contains(device) || (inGesture && device != m_device)) {
        if (touch->type() == QEvent::TouchEnd || touch->type() == QEvent::TouchCancel) {
            m_otherDevices.removeAll(device);
            // The gesture's own touches go on.
            if (inGesture)
                m_touchesAgain->add(on);
        } else if (!m_otherDevices.contains(device)) {
            m_otherDevices.append(device);
        }
        touch->accept();
        return true;
    }
    switch (touch->type()) {
    case QEvent::TouchBegin:
        return begin(on, touch);
    case QEvent::TouchUpdate:
        if (!inGesture)
            return false;
        follow(touch);
        return true;
    case QEvent::TouchEnd:
        if (!inGesture)
            return false;
        follow(touch);
        end(on, touch);
        return true;
    default:
        // Cancelled: the content stays where it is, with no click and no glide.
        if (!inGesture)
            return false;
        m_state = State::Resting;
        return true;
    }
}

bool TouchPan::begin(QWidget *on, QTouchEvent *touch)
{
    const bool stoppedGlide = m_state == State::Gliding;
    stopGlide();
    const QEventPoint &first = touch->points().constFirst();
    // Scroll bars, and scroll areas inside this one, take the touch as the mouse.
    for (QWidget *under = on->childAt(first.position().toPoint()); under && under != on; under = under->parentWidget())
        if (qobject_cast<QAbstractSlider *>(under) || qobject_cast<QAbstractScrollArea *>(under))
            return false;
    const bool scrolls = m_area->horizontalScrollBar()->maximum() > m_area->horizontalScrollBar()->minimum()
        || m_area->verticalScrollBar()->maximum() > m_area->verticalScrollBar()->minimum();
    if (!scrolls && !stoppedGlide)
        return false;
    m_state = State::Pressed;
    m_tapStopsGlide = stoppedGlide;
    m_fingers = fingersDown(touch);
    m_pressed = middle(touch);
    m_pressedOn = first.position();
    m_device = touch->pointingDevice();
    m_modifiers = touch->modifiers();
    m_pressedAt = touch->timestamp();
    m_samples = {{.at = 0, .point = m_pressed}};
    anchor(m_pressed);
    touch->accept();
    return true;
}

void TouchPan::follow(QTouchEvent *touch)
{
    const QPointF point = middle(touch);
    const qsizetype fingers = fingersDown(touch);
    if (fingers != m_fingers && touch->type() != QEvent::TouchEnd) {
        // A finger more or less moves the middle, and not the content; a press is measured from
        // the new middle.
        m_fingers = fingers;
        if (m_state == State::Pressed)
            m_pressed = point;
        anchor(point);
        m_samples = {{.at = since(touch), .point = point}};
        return;
    }
    if (m_state == State::Pressed) {
        if ((point - m_pressed).manhattanLength() < QApplication::startDragDistance())
            return;
        m_state = State::Panning;
    }
    // The content moves as the fingers do: fingers that stayed leave it where anything else, the
    // wheel, a scroll bar or the program, put it meanwhile.
    const bool moved = point != m_samples.constLast().point;
    const qint64 now = since(touch);
    m_samples.append({.at = now, .point = point});
    while (m_samples.size() > 2 && now - m_samples.constFirst().at > speedWindow)
        m_samples.removeFirst();
    if (moved)
        scrollTo(point);
}

void TouchPan::end(QWidget *on, const QTouchEvent *touch)
{
    const bool panned = m_state == State::Panning;
    m_state = State::Resting;
    if (panned) {
        const Sample &last = m_samples.constLast();
        const Sample &first = m_samples.constFirst();
        const qint64 span = last.at - first.at;
        // Fingers that rested before they left glide nowhere.
        const bool moving = span > 0 && since(touch) - last.at < speedWindow;
        m_velocity = moving ? (last.point - first.point) * 1000.0 / qreal(span) : QPointF();
        const qreal speed = std::hypot(m_velocity.x(), m_velocity.y());
        if (speed > fastestGlide)
            m_velocity *= fastestGlide / speed;
        if (speed >= flickSpeed) {
            m_released = last.point;
            m_glidesAcross = m_velocity.x() != 0;
            m_glidesDown = m_velocity.y() != 0;
            m_state = State::Gliding;
            m_gliding.start();
            m_glide.start(glideInterval, this);
            QCoreApplication::instance()->installEventFilter(m_glideWatch);
        }
        return;
    }
    if (m_tapStopsGlide || since(touch) >= QGuiApplication::styleHints()->mousePressAndHoldInterval())
        return;
    // A tap: a click of the left button where the finger touched.
    QWidget *target = on->childAt(m_pressedOn.toPoint());
    if (!target)
        target = on;
    const QPointF local = target->mapFrom(on, m_pressedOn);
    const QPointF global = target->mapToGlobal(local);
    // What the press calls may destroy the target, and this with its form: the release is made
    // first, and goes only to a target still there.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, m_modifiers, m_device);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, m_modifiers, m_device);
    const QPointer<QWidget> pressed(target);
    QApplication::sendEvent(target, &press);
    if (pressed)
        QApplication::sendEvent(target, &release);
}

void TouchPan::stopGlide()
{
    if (m_state != State::Gliding)
        return;
    m_glide.stop();
    QCoreApplication::instance()->removeEventFilter(m_glideWatch);
    m_state = State::Resting;
}

qint64 TouchPan::since(const QTouchEvent *touch) const
{
    return qint64(touch->timestamp() - m_pressedAt);
}

void TouchPan::anchor(QPointF point)
{
    m_anchor = point;
    m_anchorValues = {m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value()};
}

// Moves a scroll bar to where fingers at a place take it from the anchor, in whole steps. Past an
// end it stops there, and the anchor moves to the fingers, which then move the content back from
// where they are. True where the bar met an end, or has none to move between.
bool TouchPan::followAlong(QScrollBar &bar, qreal at, qreal step, qreal &anchor, int &anchorValue)
{
    const int wanted = anchorValue - int(std::lround((at - anchor) / std::max(step, 1.0)));
    m_scrolling = true;
    bar.setValue(wanted);
    m_scrolling = false;
    if (bar.value() == wanted)
        return false;
    anchor = at;
    anchorValue = bar.value();
    return true;
}

void TouchPan::scrollTo(QPointF point)
{
    const QSizeF steps = m_steps();
    const bool gliding = m_state == State::Gliding;
    if (!gliding || m_glidesAcross) {
        const bool metEnd =
            followAlong(*m_area->horizontalScrollBar(), point.x(), steps.width(), m_anchor.rx(), m_anchorValues.rx());
        m_glidesAcross = m_glidesAcross && !metEnd;
    }
    if (!gliding || m_glidesDown) {
        const bool metEnd =
            followAlong(*m_area->verticalScrollBar(), point.y(), steps.height(), m_anchor.ry(), m_anchorValues.ry());
        m_glidesDown = m_glidesDown && !metEnd;
    }
}

void TouchPan::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_glide.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const qreal speed = std::hypot(m_velocity.x(), m_velocity.y());
    const qreal lasts = speed / deceleration;
    const qreal t = std::min(qreal(m_gliding.elapsed()) / 1000.0, lasts);
    const qreal distance = (speed * t) - (deceleration * t * t / 2);
    scrollTo(m_released + m_velocity / speed * distance);
    if (t >= lasts || (!m_glidesAcross && !m_glidesDown))
        stopGlide();
}

#include "moc_touchpan.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
