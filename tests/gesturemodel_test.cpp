#include "touchpan.h"
#include "windowreport.h"

#include <QApplication>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The touch pan against a model of its gesture: sequences of fingers of two touch devices,
// the mouse, keys, the wheel, the scroll bars, the program and resizes on a scroll area with
// controls in it, each followed by a comparison of the pan's state, the content's place, the
// clicks and the focus with the model's. The model is the contract of TouchPan as its header
// writes it down:
//   - a touch where the area scrolls presses; the fingers moving as far as a drag starts pan,
//     and the content follows their middle, stopping at either end without a jump; a finger
//     landing or lifting moves the middle and not the content;
//   - lifting a press taps: a click where it pressed, unless the press stopped a glide or was
//     held as long as a press and hold; lifting a pan glides where the fingers moved fast;
//   - a cancelled touch ends where it is, with no click and no glide;
//   - a touch on a scroll bar or a scroll area inside is Qt's, and one on a scroll area inside
//     that pans of its own (a grid in a form) is that area's, and ends a glide all the same;
//   - a glide comes to rest by itself, or ends on a touch, a key, a mouse press or the wheel in
//     the area, a value the program gives, a press of a scroll bar or a resize; keys, the mouse,
//     the wheel and resizes leave a press or a pan as it is;
//   - another device's touches during a gesture neither move nor end it;
//   - a press whose handler destroys its control, or the window, ends there, and so does a
//     window closed in any state;
//   - a window hidden and shown again leaves the gesture as it is.
// How fast the fingers moved the model reads as the pan does, from the window system's stamps of
// their events, so that a lift glides exactly where the last moves were as fast as a flick; a
// glide moves the content against the fingers, on rows of some pixels, no further than it goes
// before it rests, and how far it has gone at a moment is the program's clock's.
// RC_PARAMS adds to the test's own parameters, a fixed seed among them, or replaces them one by
// one: RC_PARAMS="max_success=2000 max_size=40" runs more, and a seed of one's own others.

namespace {

using State = TouchPan::State;

enum class Kind {
    Land,
    AddFinger,
    LiftFinger,
    Move,
    Lift,
    Cancel,
    // The fingers rest, as long as fingers rest before they lift without a flick.
    Rest,
    // A pause as long as one between a moving finger's events.
    Pause,
    // The event loop runs: a glide goes on until it moves the content or ends.
    Wait,
    MouseClick,
    Key,
    Wheel,
    BarClick,
    SetValue,
    Resize,
    // The window hidden and shown again, with no fingers down; and the window closed, deleting
    // itself on close, whatever the fingers do.
    HideAndShow,
    Close,
};

// Where a touch or a click lands.
enum class Where { Content, Button, Doomed, WindowDoomer, Bar, Inner, InnerPan };

struct Command {
    Kind kind;
    int device;
    int fingers;
    Where where;
    int dx;
    int dy;
};

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Land:
        return "land";
    case Kind::AddFinger:
        return "a finger more";
    case Kind::LiftFinger:
        return "a finger lifts";
    case Kind::Move:
        return "move";
    case Kind::Lift:
        return "lift";
    case Kind::Cancel:
        return "cancel";
    case Kind::Rest:
        return "rest";
    case Kind::Pause:
        return "pause";
    case Kind::Wait:
        return "wait";
    case Kind::MouseClick:
        return "mouse click";
    case Kind::Key:
        return "Space";
    case Kind::Wheel:
        return "wheel";
    case Kind::BarClick:
        return "click on the scroll bar";
    case Kind::SetValue:
        return "the program sets the rows";
    case Kind::Resize:
        return "resize";
    case Kind::HideAndShow:
        return "the window hidden and shown again";
    case Kind::Close:
        return "the window closed";
    }
    return "?";
}

const char *whereName(Where where)
{
    switch (where) {
    case Where::Content:
        return "the content";
    case Where::Button:
        return "the button";
    case Where::Doomed:
        return "the button that deletes itself";
    case Where::WindowDoomer:
        return "the button that deletes the window";
    case Where::Bar:
        return "the scroll bar";
    case Where::Inner:
        return "the scroll area inside";
    case Where::InnerPan:
        return "the scroll area inside that pans of its own";
    }
    return "?";
}

std::ostream &operator<<(std::ostream &out, const Command &command)
{
    out << kindName(command.kind);
    switch (command.kind) {
    case Kind::Land:
        out << " (device " << command.device << ", " << command.fingers << " fingers, on " << whereName(command.where)
            << ')';
        break;
    case Kind::Move:
        out << " (device " << command.device << ", by " << command.dx << ',' << command.dy << ')';
        break;
    case Kind::AddFinger:
    case Kind::LiftFinger:
    case Kind::Lift:
    case Kind::Cancel:
        out << " (device " << command.device << ')';
        break;
    case Kind::MouseClick:
        out << " (on " << whereName(command.where) << ')';
        break;
    case Kind::SetValue:
        out << " (to " << command.dy << ')';
        break;
    case Kind::Resize:
        out << " (by " << command.dy << ')';
        break;
    default:
        break;
    }
    return out;
}

void showValue(const Command &command, std::ostream &out)
{
    out << command;
}

using Commands = std::vector<Command>;

// ---- The model ----

// The fingers of a device that are down, in the window's terms: the input the commands give,
// which the model and the program share.
struct Fingers {
    std::vector<QPoint> points;
    bool ownedByQt = false;
    // On the area inside that pans of its own, which moves nothing of the outer one.
    bool ownedByInnerPan = false;
    bool notThePans() const { return ownedByQt || ownedByInnerPan; }
    QPointF middle() const
    {
        QPointF sum;
        for (QPoint point : points)
            sum += point;
        return points.empty() ? sum : sum / qreal(points.size());
    }
};

// The pan's figures for a flick, which the model computes as the pan does: the speed fingers
// leave at, at the least, in pixels a second, the most a glide starts at, how fast it slows
// down, in pixels a second squared, and the milliseconds of the last moves it is read from.
constexpr qreal flickSpeed = 400;
constexpr qreal fastestGlide = 8000;
constexpr qreal deceleration = 2500;
constexpr qint64 speedWindow = 100;

// The pixels of a step across and down: a row is some pixels high, as a grid's is.
const QSizeF steps(1, 3);

struct Model {
    State state = State::Resting;
    int device = -1;
    bool tapStopsGlide = false;
    QPointF pressed;
    QPointF anchor;
    QPoint anchorValue;
    // The fingers' middle where the content last followed it.
    QPointF last;
    // Where the fingers' middle was, in milliseconds since the press, over the last moves.
    struct Sample {
        qint64 at;
        QPointF point;
    };
    std::vector<Sample> samples;
    // A glide: where the content was as the fingers left, and their speed then.
    QPoint glideFrom;
    QPointF velocity;
    QPoint value;
    QPoint maximum;
    // False while Qt moves the content, which the model then reads off.
    bool valueKnown = true;
    int clicks = 0;
    int doomedPresses = 0;
    bool windowGone = false;

    bool inGesture() const { return state == State::Pressed || state == State::Panning; }

    void stopGlide()
    {
        if (state == State::Gliding)
            state = State::Resting;
    }

    void anchorAt(QPointF point)
    {
        last = point;
        anchor = point;
        anchorValue = value;
    }

    // The content follows the fingers' middle from the anchor, in whole steps, and stops at an
    // end, where the anchor moves to the fingers.
    void follow(QPointF point)
    {
        const auto along = [](qreal at, qreal step, qreal &anchor, int &anchorValue, int &value, int maximum) {
            const int wanted = anchorValue - int(std::lround((at - anchor) / std::max(step, 1.0)));
            value = std::clamp(wanted, 0, maximum);
            if (value != wanted) {
                anchor = at;
                anchorValue = value;
            }
        };
        along(point.x(), steps.width(), anchor.rx(), anchorValue.rx(), value.rx(), maximum.x());
        along(point.y(), steps.height(), anchor.ry(), anchorValue.ry(), value.ry(), maximum.y());
    }

    void sample(qint64 at, QPointF point)
    {
        samples.push_back({.at = at, .point = point});
        while (samples.size() > 2 && at - samples.front().at > speedWindow)
            samples.erase(samples.begin());
    }

    void land(int on, Where where, QPointF middle)
    {
        // Qt's: a scroll bar, or the area inside, which the mouse Qt makes of the touch moves.
        if (where == Where::Bar || where == Where::Inner) {
            valueKnown = false;
            stopGlide();
            return;
        }
        // The inner pan's own.
        if (where == Where::InnerPan) {
            stopGlide();
            return;
        }
        if (inGesture() && on != device)
            return;
        const bool stoppedGlide = state == State::Gliding;
        state = State::Pressed;
        device = on;
        tapStopsGlide = stoppedGlide;
        pressed = middle;
        samples = {{.at = 0, .point = middle}};
        anchorAt(middle);
    }

    // A finger landed or lifted, at a time since the press: the middle moves, the content stays.
    void fingersChanged(int on, QPointF middle, qint64 at)
    {
        if (!inGesture() || on != device)
            return;
        if (state == State::Pressed)
            pressed = middle;
        anchorAt(middle);
        samples = {{.at = at, .point = middle}};
    }

    // The fingers moved, where the pan learnt of it at a time since the press.
    void move(int on, QPointF middle, std::optional<qint64> at)
    {
        if (!inGesture() || on != device)
            return;
        if (state == State::Pressed) {
            if ((middle - pressed).manhattanLength() < QApplication::startDragDistance())
                return;
            state = State::Panning;
        }
        if (at)
            sample(*at, middle);
        // Fingers that stay move nothing.
        if (middle == last)
            return;
        last = middle;
        follow(middle);
    }

    // What lifting the fingers, at a time since the press, does: a glide where they moved as fast
    // as a flick over the last moves, or rest, or a tap on what is under the press now.
    void lift(int on, QPointF middle, std::optional<Where> under, qint64 at)
    {
        if (!inGesture() || on != device)
            return;
        move(on, middle, at);
        const bool panned = state == State::Panning;
        state = State::Resting;
        if (panned) {
            const Sample &first = samples.front();
            const Sample &latest = samples.back();
            const qint64 span = latest.at - first.at;
            const bool moving = span > 0 && at - latest.at < speedWindow;
            velocity = moving ? (latest.point - first.point) * 1000.0 / qreal(span) : QPointF();
            const qreal speed = std::hypot(velocity.x(), velocity.y());
            if (speed > fastestGlide)
                velocity *= fastestGlide / speed;
            if (speed >= flickSpeed) {
                state = State::Gliding;
                glideFrom = value;
            }
            return;
        }
        const qint64 heldMs = at;
        if (tapStopsGlide || heldMs >= QGuiApplication::styleHints()->mousePressAndHoldInterval() || !under)
            return;
        click(*under);
    }

    // Where a glide may have taken the content by now: along each way the fingers went, against
    // it, no further than the glide goes before it rests, and nowhere along a way they did not go.
    std::optional<std::string> strayedGlide(QPoint now) const
    {
        const qreal speed = std::hypot(velocity.x(), velocity.y());
        const qreal reach = speed * speed / (2 * deceleration);
        const auto along = [&](qreal fingers, int from, int to, qreal step) {
            const int delta = to - from;
            if (fingers == 0)
                return delta == 0;
            const int most = int(std::lround(reach * std::abs(fingers) / speed / std::max(step, 1.0))) + 1;
            return (fingers > 0 ? delta <= 0 : delta >= 0) && std::abs(delta) <= most;
        };
        if (along(velocity.x(), glideFrom.x(), now.x(), steps.width())
            && along(velocity.y(), glideFrom.y(), now.y(), steps.height()))
            return std::nullopt;
        std::ostringstream said;
        said << "the glide took the content from " << glideFrom.x() << ',' << glideFrom.y() << " to " << now.x() << ','
             << now.y() << ", where fingers leaving at " << velocity.x() << ',' << velocity.y()
             << " pixels a second take it against them, at most " << reach << " pixels";
        return said.str();
    }

    void cancel(int on)
    {
        if (inGesture() && on == device)
            state = State::Resting;
    }

    void click(Where where)
    {
        switch (where) {
        case Where::Button:
            ++clicks;
            break;
        case Where::Doomed:
            ++doomedPresses;
            break;
        case Where::WindowDoomer:
            windowGone = true;
            break;
        default:
            break;
        }
    }
};

// ---- The program under test ----

// A window with a scroll area whose content scrolls both ways, and in it a button, a button that
// deletes itself as it is pressed, one that deletes the window, a scroll area of its own, and one
// that pans of its own, as a grid does in a form.
class Window
{
public:
    Window()
        : m_window(new QWidget)
    {
        m_window->resize(260, 240);
        m_area = new QScrollArea(m_window);
        m_area->setGeometry(0, 0, 240, 220);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setFocusPolicy(Qt::NoFocus);
        auto *content = new QWidget;
        content->resize(500, 900);
        m_button = new QPushButton(QStringLiteral("Button"), content);
        m_button->setGeometry(20, 20, 100, 30);
        QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { ++m_clicks; });
        m_windowDoomer = new QPushButton(QStringLiteral("Weg"), content);
        m_windowDoomer->setGeometry(20, 120, 100, 30);
        m_windowDoomer->setFocusPolicy(Qt::NoFocus);
        QObject::connect(m_windowDoomer, &QPushButton::pressed, m_window, [this] { delete m_window.data(); });
        m_inner = innerArea(content, {20, 170, 150, 80}, {140, 300});
        m_innerPan = innerArea(content, {140, 130, 90, 70}, {300, 300});
        new TouchPan(m_innerPan, [] { return QSizeF(1, 1); });
        m_area->setWidget(content);
        m_area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
        m_area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
        makeDoomed();
        m_pan = new TouchPan(m_area, [] { return steps; });
        m_button->setFocus();
        m_window->show();
        m_shown = QTest::qWaitForWindowExposed(m_window);
    }
    ~Window() { delete m_window.data(); }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    bool shown() const { return m_shown; }
    bool gone() const { return m_window.isNull(); }
    QWidget *window() const { return m_window; }
    QWindow *handle() const { return m_window->windowHandle(); }
    QScrollArea &area() const { return *m_area; }
    QWidget *viewport() const { return m_area->viewport(); }
    // The viewport's rectangle in the window's terms.
    QRect viewportRect() const { return {viewport()->mapTo(m_window, QPoint()), viewport()->size()}; }
    TouchPan &pan() const { return *m_pan; }
    QPushButton *button() const { return m_button; }
    QPushButton *doomed() const { return m_doomed; }
    QPushButton *windowDoomer() const { return m_windowDoomer; }
    QScrollArea *inner() const { return m_inner; }
    QScrollArea *innerPan() const { return m_innerPan; }
    int clicks() const { return m_clicks; }
    int doomedPresses() const { return m_doomedPresses; }
    QPoint value() const { return {m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value()}; }
    QPoint maximum() const
    {
        return {m_area->horizontalScrollBar()->maximum(), m_area->verticalScrollBar()->maximum()};
    }

    // A scroll area inside, at a place, whose content scrolls where it is larger.
    static QScrollArea *innerArea(QWidget *content, QRect place, QSize contentSize)
    {
        auto *area = new QScrollArea(content);
        area->setGeometry(place);
        area->setFocusPolicy(Qt::NoFocus);
        auto *inside = new QWidget;
        inside->resize(contentSize);
        area->setWidget(inside);
        return area;
    }

    // A button gone is made again, for the commands after.
    void makeDoomed()
    {
        if (m_doomed)
            return;
        m_doomed = new QPushButton(QStringLiteral("Einmal"), m_area->widget());
        m_doomed->setGeometry(20, 70, 100, 30);
        m_doomed->setFocusPolicy(Qt::NoFocus);
        QPushButton *doomed = m_doomed;
        QObject::connect(doomed, &QPushButton::pressed, doomed, [this, doomed] {
            ++m_doomedPresses;
            delete doomed;
        });
        m_doomed->show();
    }

private:
    QPointer<QWidget> m_window;
    QScrollArea *m_area = nullptr;
    QPushButton *m_button = nullptr;
    QPointer<QPushButton> m_doomed;
    QPushButton *m_windowDoomer = nullptr;
    QScrollArea *m_inner = nullptr;
    QScrollArea *m_innerPan = nullptr;
    TouchPan *m_pan = nullptr;
    int m_clicks = 0;
    int m_doomedPresses = 0;
    bool m_shown = false;
};

// Notes when each device's touches reached the area, as the window system stamped them.
class Stamps : public QObject
{
public:
    struct Touch {
        quint64 pressedAt = 0;
        quint64 last = 0;
        int events = 0;
    };
    std::map<const QPointingDevice *, Touch> touches;
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate
            || event->type() == QEvent::TouchEnd) {
            const auto *touch = static_cast<QTouchEvent *>(event);
            Touch &stamps = touches[touch->pointingDevice()];
            stamps.last = touch->timestamp();
            ++stamps.events;
            if (event->type() == QEvent::TouchBegin)
                stamps.pressedAt = stamps.last;
        }
        return false;
    }
};

// The two touch devices, which the sequences share. Qt's touch devices keep the points of a
// touch cancelled, or of one whose window went, so such a device is replaced; all go with the
// object that owns them, before the application.
QObject *devicesOwner = nullptr;
std::array<QPointingDevice *, 2> devices{};

QPointingDevice *freshDevice()
{
    QPointingDevice *device = QTest::createTouchDevice();
    device->setParent(devicesOwner);
    return device;
}

class Program
{
public:
    Program()
    {
        for (auto &device : m_devices)
            if (!device)
                device = freshDevice();
        m_window.viewport()->installEventFilter(&m_stamps);
        m_model.maximum = m_window.maximum();
    }
    // Fingers still down, on a window gone or after a sequence that failed, leave their device
    // to the sequences after.
    ~Program()
    {
        for (std::size_t device = 0; device < m_devices.size(); ++device)
            if (!m_fingers[device].points.empty())
                m_devices[device] = freshDevice();
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Runs the commands and says where the program first differs from the model, or nothing.
    std::string run(const Commands &commands)
    {
        if (!m_window.shown())
            return "the window did not show";
        for (const Command &command : commands) {
            if (m_model.windowGone)
                break;
            std::ostringstream said;
            said << command;
            step(command);
            compare(said.str(), command.kind);
            if (!m_differs.empty())
                return m_differs;
        }
        if (m_model.windowGone)
            return {};
        // Every gesture comes to rest once its fingers are up.
        for (int device = 0; device < 2; ++device)
            if (!m_fingers[device].points.empty())
                step({.kind = Kind::Lift, .device = device, .fingers = 0, .where = {}, .dx = 0, .dy = 0});
        if (!m_model.windowGone && !QTest::qWaitFor([this] { return m_window.pan().state() == State::Resting; }, 10000))
            return "the pan did not come to rest";
        return m_differs;
    }

private:
    // A point of a widget in the window's terms, where it shows in the area's viewport, not
    // under another control: on the widget itself, or also on what it holds.
    std::optional<QPoint> shownPoint(const QWidget *widget, QPoint local, bool orWhatItHolds = false) const
    {
        const QPoint point = widget->mapTo(m_window.window(), local);
        if (!m_window.viewportRect().adjusted(2, 2, -2, -2).contains(point))
            return std::nullopt;
        const QWidget *there = m_window.window()->childAt(point);
        if (there != widget && !(orWhatItHolds && widget->isAncestorOf(there)))
            return std::nullopt;
        return point;
    }

    // Where a touch or a click on WHERE lands, and on what it lands.
    std::pair<QPoint, Where> resolve(Where where) const
    {
        const auto on = [&](const QWidget *widget) -> std::optional<QPoint> {
            return widget ? shownPoint(widget, widget->rect().center()) : std::nullopt;
        };
        std::optional<QPoint> point;
        switch (where) {
        case Where::Button:
            point = on(m_window.button());
            break;
        case Where::Doomed:
            point = on(m_window.doomed());
            break;
        case Where::WindowDoomer:
            point = on(m_window.windowDoomer());
            break;
        case Where::Inner:
        case Where::InnerPan: {
            // The viewport, under the content it holds.
            const QWidget *viewport = (where == Where::Inner ? m_window.inner() : m_window.innerPan())->viewport();
            point = shownPoint(viewport, viewport->rect().center(), true);
            break;
        }
        case Where::Bar: {
            const QScrollBar *bar = m_window.area().verticalScrollBar();
            return {bar->mapTo(m_window.window(), bar->rect().center()), Where::Bar};
        }
        case Where::Content:
            break;
        }
        if (point)
            return {*point, where};
        // Bare content: the first point of a coarse grid that nothing covers.
        for (int y = 10; y < 210; y += 20)
            for (int x = 130; x < 230; x += 20)
                if (const auto bare = shownPoint(m_window.area().widget(),
                                                 m_window.area().widget()->mapFrom(m_window.window(), QPoint(x, y))))
                    return {*bare, Where::Content};
        return {QPoint(225, 205), Where::Content};
    }

    // What shows at a point of the window now.
    std::optional<Where> under(QPointF point) const
    {
        const QWidget *widget = m_window.window()->childAt(point.toPoint());
        if (!widget)
            return std::nullopt;
        if (widget == m_window.button())
            return Where::Button;
        if (widget == m_window.doomed())
            return Where::Doomed;
        if (widget == m_window.windowDoomer())
            return Where::WindowDoomer;
        return Where::Content;
    }

    // The milliseconds since its press of the device's touch that the area took last, where it
    // took one since it had taken so many.
    std::optional<qint64> seen(int device, int before)
    {
        const Stamps::Touch &stamps = m_stamps.touches[m_devices[device]];
        return stamps.events > before ? std::optional(qint64(stamps.last - stamps.pressedAt)) : std::nullopt;
    }

    QTest::QTouchEventSequence touches(int device) const
    {
        return QTest::touchEvent(m_window.handle(), m_devices[device], false);
    }

    // Fingers of a gesture stay on the area's viewport, where Qt gives their touches to the pan
    // together, and those Qt has on the window.
    QPoint kept(QPoint point, bool ownedByQt) const
    {
        const QRect inside = (ownedByQt ? m_window.window()->rect() : m_window.viewportRect()).adjusted(2, 2, -3, -3);
        return {std::clamp(point.x(), inside.left(), inside.right()),
                std::clamp(point.y(), inside.top(), inside.bottom())};
    }

    void step(const Command &command)
    {
        // A glide moves the content only while the event loop runs; a command meets it where it is.
        if (m_model.state == State::Gliding) {
            m_model.value = m_window.value();
            m_model.valueKnown = true;
        }
        Fingers &fingers = m_fingers[command.device];
        const bool down = !fingers.points.empty();
        switch (command.kind) {
        case Kind::Land: {
            if (down)
                return;
            const auto [point, where] = resolve(command.where);
            fingers.points = {point};
            fingers.ownedByQt = where == Where::Bar || where == Where::Inner;
            fingers.ownedByInnerPan = where == Where::InnerPan;
            if (command.fingers == 2 && !fingers.notThePans())
                fingers.points.push_back(kept(point + QPoint(30, 0), false));
            m_pressPoint[command.device] = point;
            // A press anchors the pan where the content is, also where Qt has moved it meanwhile.
            if (!m_model.valueKnown)
                m_model.value = m_window.value();
            m_model.land(command.device, where, fingers.middle());
            auto sequence = touches(command.device);
            for (int id = 0; id < int(fingers.points.size()); ++id)
                sequence.press(id, fingers.points[id], m_window.handle());
            sequence.commit(false);
            return;
        }
        case Kind::AddFinger:
        case Kind::LiftFinger: {
            const bool adding = command.kind == Kind::AddFinger;
            if (!down || fingers.notThePans() || (adding ? fingers.points.size() != 1 : fingers.points.size() != 2))
                return;
            // The finger that stays, where it is: Qt's test touches give a stationary point no place.
            auto sequence = touches(command.device);
            sequence.move(0, fingers.points[0], m_window.handle());
            if (adding) {
                fingers.points.push_back(kept(fingers.points[0] + QPoint(0, 30), false));
                sequence.press(1, fingers.points[1], m_window.handle());
            } else {
                sequence.release(1, fingers.points[1], m_window.handle());
                fingers.points.pop_back();
            }
            const int before = m_stamps.touches[m_devices[command.device]].events;
            sequence.commit(false);
            if (const std::optional<qint64> at = seen(command.device, before))
                m_model.fingersChanged(command.device, fingers.middle(), *at);
            return;
        }
        case Kind::Move: {
            if (!down)
                return;
            auto sequence = touches(command.device);
            for (int id = 0; id < int(fingers.points.size()); ++id) {
                fingers.points[id] = kept(fingers.points[id] + QPoint(command.dx, command.dy), fingers.notThePans());
                sequence.move(id, fingers.points[id], m_window.handle());
            }
            const int before = m_stamps.touches[m_devices[command.device]].events;
            sequence.commit(false);
            if (!fingers.notThePans())
                m_model.move(command.device, fingers.middle(), seen(command.device, before));
            return;
        }
        case Kind::Lift: {
            if (!down)
                return;
            auto sequence = touches(command.device);
            for (int id = 0; id < int(fingers.points.size()); ++id)
                sequence.release(id, fingers.points[id], m_window.handle());
            // A tap's press goes where the first finger pressed, to what is there as it lifts.
            const std::optional<Where> underPress = under(m_pressPoint[command.device]);
            sequence.commit(false);
            const Stamps::Touch &stamps = m_stamps.touches[m_devices[command.device]];
            if (fingers.ownedByQt)
                m_model.valueKnown = false;
            else if (!fingers.ownedByInnerPan)
                m_model.lift(command.device, fingers.middle(), underPress, qint64(stamps.last - stamps.pressedAt));
            fingers = {};
            return;
        }
        case Kind::Cancel: {
            if (!down)
                return;
            QTouchEvent cancel(QEvent::TouchCancel, m_devices[command.device]);
            QApplication::sendEvent(m_window.handle(), &cancel);
            if (!fingers.notThePans())
                m_model.cancel(command.device);
            fingers = {};
            m_devices[command.device] = freshDevice();
            return;
        }
        case Kind::Rest:
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
            return;
        case Kind::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return;
        case Kind::Wait:
            // A glide goes on until the content has moved or the glide has ended; anything else
            // the loop has to do it does at once.
            if (m_window.pan().state() == State::Gliding) {
                const QPoint from = m_window.value();
                if (!QTest::qWaitFor(
                        [&] { return m_window.value() != from || m_window.pan().state() != State::Gliding; }, 5000))
                    m_differs = "the glide neither moved the content nor ended";
            } else {
                QCoreApplication::processEvents();
            }
            return;
        case Kind::MouseClick: {
            const auto [point, where] = resolve(command.where == Where::Bar ? Where::Content : command.where);
            m_model.stopGlide();
            QWidget *target = m_window.window()->childAt(point);
            const QPointer<QWidget> pressed = target;
            QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(m_window.window(), point));
            if (pressed)
                QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(m_window.window(), point));
            m_model.click(where);
            return;
        }
        case Kind::Key:
            m_model.stopGlide();
            QTest::keyClick(m_window.button(), Qt::Key_Space);
            ++m_model.clicks;
            return;
        case Kind::Wheel: {
            const auto [point, where] = resolve(Where::Content);
            QWidget *target = m_window.window()->childAt(point);
            const QPointF local = target->mapFrom(m_window.window(), point);
            QWheelEvent wheel(local, target->mapToGlobal(local), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            m_model.stopGlide();
            QApplication::sendEvent(target, &wheel);
            m_model.valueKnown = false;
            return;
        }
        case Kind::BarClick: {
            QScrollBar *bar = m_window.area().verticalScrollBar();
            m_model.stopGlide();
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
            m_model.valueKnown = false;
            return;
        }
        case Kind::SetValue: {
            // A value the rows have already changes nothing, and Qt says nothing of it.
            const int value = std::clamp(command.dy, 0, m_model.maximum.y());
            if (value != m_model.value.y())
                m_model.stopGlide();
            m_window.area().verticalScrollBar()->setValue(command.dy);
            m_model.value.ry() = value;
            return;
        }
        case Kind::Resize: {
            const int height = std::clamp(m_window.area().height() + command.dy, 120, 220);
            if (height != m_window.area().height())
                m_model.stopGlide();
            m_window.area().resize(240, height);
            m_model.maximum = m_window.maximum();
            m_model.value = {std::min(m_model.value.x(), m_model.maximum.x()),
                             std::min(m_model.value.y(), m_model.maximum.y())};
            return;
        }
        case Kind::HideAndShow: {
            if (!m_fingers[0].points.empty() || !m_fingers[1].points.empty())
                return;
            // The fingers of the commands after are at places of the window, which is to be back
            // where it was before they land: the window manager may put a window it withdraws
            // elsewhere, and frame and place it again only once it shows. Qt learns of each move
            // later than the X server has it.
            QWidget *window = m_window.window();
            const auto settled = [window](bool framed, std::optional<QPoint> at) {
                const std::optional<ServerPlace> place = serverPlace(window);
                return !place
                    || (place->framed == framed && (!at || place->topLeft == *at)
                        && window->mapToGlobal(QPoint()) == place->topLeft);
            };
            const std::optional<ServerPlace> before = serverPlace(window);
            window->hide();
            if (!QTest::qWaitFor([&] { return settled(false, std::nullopt); }, 5000)) {
                m_differs = "the window hidden did not settle: " + windowReport(window);
                return;
            }
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                m_differs = "the window did not show again";
            else if (!QTest::qWaitFor(
                         [&] { return settled(true, before ? std::optional(before->topLeft) : std::nullopt); }, 10000))
                m_differs = "the window shown again is not framed where it was: " + windowReport(window);
            return;
        }
        case Kind::Close:
            m_window.window()->setAttribute(Qt::WA_DeleteOnClose);
            m_window.window()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_model.windowGone = true;
            return;
        }
    }

    void compare(const std::string &after, Kind kind)
    {
        std::ostringstream differs;
        if (m_model.windowGone != m_window.gone())
            differs << (m_window.gone() ? "the window is gone" : "the window is there");
        else if (m_model.windowGone)
            return;
        const State state = m_window.pan().state();
        // The program's clock says how long a glide goes on, which only the loop moves.
        const bool glideRan = m_model.state == State::Gliding && (kind == Kind::Wait || kind == Kind::HideAndShow);
        if (differs.str().empty() && state != m_model.state && !(glideRan && state == State::Resting))
            differs << "the pan is " << QMetaEnum::fromType<State>().valueToKey(int(state)) << ", not "
                    << QMetaEnum::fromType<State>().valueToKey(int(m_model.state));
        if (differs.str().empty() && glideRan)
            if (const std::optional<std::string> strayed = m_model.strayedGlide(m_window.value()))
                differs << *strayed;
        if (m_model.state == State::Gliding && state != State::Gliding) {
            m_model.state = state;
            m_model.valueKnown = false;
        }
        if (state == State::Gliding)
            m_model.valueKnown = false;
        if (differs.str().empty() && m_model.valueKnown && m_window.value() != m_model.value)
            differs << "the content is at " << m_window.value().x() << ',' << m_window.value().y() << ", not "
                    << m_model.value.x() << ',' << m_model.value.y();
        const QPoint value = m_window.value();
        if (differs.str().empty()
            && (value.x() < 0 || value.y() < 0 || value.x() > m_model.maximum.x() || value.y() > m_model.maximum.y()))
            differs << "the content is at " << value.x() << ',' << value.y() << ", past its ends";
        // Once Qt or a glide has moved it, and nothing moves it any more, the model has it where it is.
        if (!m_model.valueKnown && state != State::Gliding && !m_fingers[0].ownedByQt && !m_fingers[1].ownedByQt) {
            m_model.value = value;
            m_model.valueKnown = true;
        }
        if (differs.str().empty() && m_window.clicks() != m_model.clicks)
            differs << "the button was clicked " << m_window.clicks() << " times, not " << m_model.clicks;
        if (differs.str().empty() && m_window.doomedPresses() != m_model.doomedPresses)
            differs << "the button that deletes itself was pressed " << m_window.doomedPresses() << " times, not "
                    << m_model.doomedPresses;
        if (differs.str().empty() && m_window.window()->focusWidget() != m_window.button())
            differs << "the focus left the button";
        if (!differs.str().empty())
            m_differs = "after " + after + ": " + differs.str();
        m_window.makeDoomed();
    }

    Window m_window;
    Stamps m_stamps;
    Model m_model;
    std::array<QPointingDevice *, 2> &m_devices = devices;
    std::array<Fingers, 2> m_fingers;
    // Where each device's first finger pressed.
    std::array<QPoint, 2> m_pressPoint;
    std::string m_differs;
};

Command command(Kind kind, int device, int fingers, Where where, int dx, int dy)
{
    return {.kind = kind, .device = device, .fingers = fingers, .where = where, .dx = dx, .dy = dy};
}

rc::Gen<Command> commands()
{
    using namespace rc;
    const auto kind = gen::weightedElement<Kind>({
        {4, Kind::Land},
        {1, Kind::AddFinger},
        {1, Kind::LiftFinger},
        {6, Kind::Move},
        {3, Kind::Lift},
        {1, Kind::Cancel},
        {1, Kind::Rest},
        {1, Kind::Pause},
        {2, Kind::Wait},
        {1, Kind::MouseClick},
        {1, Kind::Key},
        {1, Kind::Wheel},
        {1, Kind::BarClick},
        {1, Kind::SetValue},
        {1, Kind::Resize},
        {1, Kind::HideAndShow},
        {1, Kind::Close},
    });
    const auto where = gen::weightedElement<Where>({
        {4, Where::Content},
        {2, Where::Button},
        {1, Where::Doomed},
        {1, Where::WindowDoomer},
        {1, Where::Bar},
        {1, Where::Inner},
        {1, Where::InnerPan},
    });
    return gen::apply(&command, kind, gen::inRange(0, 2), gen::inRange(1, 3), where,
                      gen::element(-40, -8, -3, 0, 3, 8, 40), gen::element(-60, -12, -4, 0, 4, 12, 60, 400));
}

} // namespace

RC_GTEST_PROP(GestureModel, EverySequenceKeepsThePanAsTheModelHasIt, ())
{
    const Commands sequence = *rc::gen::container<Commands>(commands());
    Program program;
    const std::string differs = program.run(sequence);
    RC_LOG() << differs << '\n';
    RC_ASSERT(differs.empty());
}

Command at(Kind kind, int device = 0, Where where = Where::Content, int dx = 0, int dy = 0)
{
    return command(kind, device, 1, where, dx, dy);
}

// The sequences that found a fault, each as the model shrank it.
TEST(GestureModel, SequencesThatFoundFaults)
{
    const struct {
        const char *what;
        Commands commands;
    } cases[] = {
        {"fingers that rested and lifted took the content back from where the scroll bar put it",
         {at(Kind::Land), at(Kind::Move, 0, Where::Content, 3, 400), at(Kind::BarClick), at(Kind::Rest),
          at(Kind::Lift)}},
        {"a finger that stayed where it was took the content back from where the program put it",
         {at(Kind::Land), at(Kind::Move, 0, Where::Content, 0, 400), at(Kind::SetValue, 0, {}, 0, 4),
          at(Kind::Move, 0, Where::Content, 0, 400)}},
        {"fingers that landed as the window manager framed the window again moved with the window",
         {at(Kind::HideAndShow), at(Kind::Land, 0, Where::Inner), at(Kind::Wait), at(Kind::Move, 0, {}, 8, 12)}},
        {"a finger that landed as the window manager framed the window again flicked as it lifted",
         {at(Kind::HideAndShow), at(Kind::Land), at(Kind::Wait), at(Kind::Lift)}},
        {"a finger on the area inside that pans of its own left a glide gliding",
         {at(Kind::SetValue, 0, {}, 0, 100), at(Kind::Land), at(Kind::Move, 0, {}, 0, 30), at(Kind::Pause),
          at(Kind::Move, 0, {}, 0, 30), at(Kind::Lift), at(Kind::Land, 1, Where::InnerPan)}},
        {"another device's fingers lifting just before the gesture's dropped the gesture's lift",
         {at(Kind::Land), at(Kind::Land, 1), at(Kind::Lift, 1), at(Kind::Lift)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Program program;
        EXPECT_EQ(program.run(c.commands), "");
    }
    // A flick across, and what then ends its glide, each as a planted fault of the pan's went
    // unnoticed by the generated sequences.
    const Commands flick = {at(Kind::Land), at(Kind::Move, 0, {}, -30, 0), at(Kind::Pause),
                            at(Kind::Move, 0, {}, -30, 0), at(Kind::Lift)};
    const struct {
        const char *what;
        Commands then;
    } glides[] = {
        {"a resize of the area", {at(Kind::Resize, 0, {}, 0, -40)}},
        {"a value the program gives the rows", {at(Kind::SetValue, 0, {}, 0, 50)}},
        {"a touch that stops it, and a tap after",
         {at(Kind::Land), at(Kind::Lift), at(Kind::Land, 0, Where::Button), at(Kind::Lift)}},
    };
    for (const auto &g : glides) {
        SCOPED_TRACE(std::string("a glide, then ") + g.what);
        Commands commands = flick;
        commands.insert(commands.end(), g.then.begin(), g.then.end());
        Program program;
        EXPECT_EQ(program.run(commands), "");
    }
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QObject owner;
    devicesOwner = &owner;
    // A fixed seed and a number of sequences that fit the test's time, which RC_PARAMS adds to
    // or overrides one by one.
    qputenv("RC_PARAMS", "seed=20270103 max_success=100 max_size=20 verbose_progress=0 " + qgetenv("RC_PARAMS"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
