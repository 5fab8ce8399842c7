// Fingers on the shown window, through Qt's touch device, as the window system delivers them.
#include "expectedgrid.h"
#include "mainwindow.h"
#include "touchpan.h"

#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include <functional>
#include <string>
#include <utility>

using State = TouchPan::State;

class TouchScreen : public MainWindow
{
protected:
    static QPointingDevice *touchScreen()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }

    QWindow *window() const { return form->windowHandle(); }

    // A point of a control in the window's terms.
    QPoint at(const QWidget *control, QPoint point) const { return control->mapTo(form.get(), point); }

    QPoint centreOf(const QWidget *control) const { return at(control, control->rect().center()); }

    // The middle of a cell of the grid, in the window's terms.
    QPoint cellCentre(int col, int row) const { return at(&grid(), grid().cellRect(col, row).center()); }

    void tap(QPoint point, int holdMs = 0) const
    {
        QTest::touchEvent(window(), touchScreen()).press(0, point, window());
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QTest::touchEvent(window(), touchScreen()).release(0, point, window());
    }

    // Fingers put down at points, moved together by a travel in steps some milliseconds apart,
    // and lifted, after a rest where they rest. Steps no time apart come as fast as a flick's do, one
    // after the other, with nothing painted between them.
    void swipe(const QList<QPoint> &fingers, QPoint travel, int steps, int stepMs, int restMs) const
    {
        const bool paintBetween = stepMs > 0;
        QTest::QTouchEventSequence down = QTest::touchEvent(window(), touchScreen(), false);
        for (int id = 0; id < fingers.size(); ++id)
            down.press(id, fingers[id], window());
        down.commit(paintBetween);
        for (int step = 1; step <= steps; ++step) {
            if (stepMs > 0)
                QTest::qWait(stepMs);
            QTest::QTouchEventSequence move = QTest::touchEvent(window(), touchScreen(), false);
            for (int id = 0; id < fingers.size(); ++id)
                move.move(id, fingers[id] + travel * step / steps, window());
            move.commit(paintBetween);
        }
        if (restMs > 0)
            QTest::qWait(restMs);
        // A flick's lift too comes with nothing after it, so that its glide is seen as it sets off.
        QTest::QTouchEventSequence up = QTest::touchEvent(window(), touchScreen(), false);
        for (int id = 0; id < fingers.size(); ++id)
            up.release(id, fingers[id] + travel, window());
        up.commit(paintBetween || restMs > 0);
    }

    QScrollBar &rows() const { return *grid().verticalScrollBar(); }
    int rowPitch() const { return grid().rowHeight(0); }

    // The pan of the grid's rows, and of the form's client area.
    TouchPan &gridPan() const { return *grid().findChild<TouchPan *>(QString(), Qt::FindDirectChildrenOnly); }
    TouchPan &formPan() const
    {
        return *form->clientArea()->findChild<TouchPan *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Six rows' travel in a few milliseconds, off the screen at once, drifting sideways as given.
    void flick(int drift = 0) const { swipe({cellCentre(5, 40)}, {drift, -6 * rowPitch()}, 3, 0, 0); }

    static bool restsIn(const TouchPan &pan, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return pan.state() == State::Resting; }, ms);
    }

    // A flick of the rows from the top, caught as its glide sets off.
    ::testing::AssertionResult glidingFromTheTop() const
    {
        rows().setValue(0);
        flick();
        if (gridPan().state() != State::Gliding)
            return ::testing::AssertionFailure() << "the flick did not glide: the rows rest at " << rows().value();
        return ::testing::AssertionSuccess();
    }
};

// A tap on a cell makes it current, as a click does, and a press held as long as a right click
// leaves it; a tap on a button clicks it.
TEST_F(TouchScreen, TapsClickCellsAndButtons)
{
    tap(cellCentre(3, 5));
    EXPECT_EQ(grid().currentIndex().column(), 3);
    EXPECT_EQ(currentRow(), 5);
    EXPECT_TRUE(grid().hasFocus());
    tap(cellCentre(6, 9), QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    EXPECT_EQ(grid().currentIndex().column(), 3);
    EXPECT_EQ(currentRow(), 5);

    tap(centreOf(form->Button1));
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");

    QSignalSpy closed(form.get(), &TForm::closed);
    tap(centreOf(form->BitBtn1));
    EXPECT_TRUE(closed.count() == 1 || closed.wait(1000));
    EXPECT_FALSE(form->isVisible());
}

// A tap whose press destroys what it pressed, or the scroll area, the pan and the window with it,
// as a handler that deletes its Sender or its form does, ends there.
TEST_F(TouchScreen, ATapWhosePressDestroysItsTargetOrItsWindowEndsThere)
{
    for (const bool destroysTheWindow : {false, true}) {
        SCOPED_TRACE(destroysTheWindow ? "the window" : "the button");
        QPointer<QWidget> shown = new QWidget;
        auto *area = new QScrollArea(shown);
        area->setGeometry(0, 0, 200, 200);
        auto *content = new QWidget;
        content->resize(180, 1000);
        area->setWidget(content);
        const QPointer<QPushButton> button = new QPushButton(u"Eins"_s, content);
        button->setGeometry(10, 10, 80, 30);
        new TouchPan(area, [] { return QSizeF(1, 1); });
        int presses = 0;
        QObject::connect(button, &QPushButton::pressed, [&] {
            ++presses;
            if (destroysTheWindow)
                delete shown.data();
            else
                delete button.data();
        });
        shown->resize(200, 200);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QWindow *handle = shown->windowHandle();
        const QPoint point = button->mapTo(shown.data(), button->rect().center());
        QTest::touchEvent(handle, touchScreen()).press(0, point, handle);
        QTest::touchEvent(handle, touchScreen()).release(0, point, handle);
        EXPECT_EQ(presses, 1);
        if (destroysTheWindow)
            EXPECT_TRUE(shown.isNull());
        else
            EXPECT_TRUE(button.isNull());
        delete shown.data();
    }
}

// A slow swipe pans the rows with the finger, by whole rows, each way: the row under the finger
// stays under it to within a row, and the current cell stays where it was.
TEST_F(TouchScreen, SlowSwipePansTheRowsAndKeepsTheCurrentCell)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    clickCell(2, 30);
    ASSERT_EQ(currentRow(), 30);
    const int before = rows().value();
    const QPoint start = cellCentre(5, 40);
    const int underBefore = grid().rowAt(grid().viewport()->mapFrom(form.get(), start).y());
    ASSERT_GE(underBefore, 0);

    const int travel = 10 * rowPitch();
    swipe({start}, {0, -travel}, 30, 20, 200);
    EXPECT_NEAR(rows().value() - before, 10, 1);
    const QPoint end = start - QPoint(0, travel);
    EXPECT_NEAR(grid().rowAt(grid().viewport()->mapFrom(form.get(), end).y()), underBefore, 1);
    EXPECT_EQ(currentRow(), 30);
    EXPECT_EQ(grid().currentIndex().column(), 2);

    swipe({end}, {0, travel}, 30, 20, 200);
    EXPECT_NEAR(rows().value(), before, 1);
    EXPECT_EQ(currentRow(), 30);

    // At the end of the rows the pan stops, and going back moves the rows at once.
    swipe({start}, {0, -4 * travel}, 40, 10, 200);
    EXPECT_EQ(rows().value(), rows().maximum());
    swipe({start - QPoint(0, 3 * travel)}, {0, 2 * rowPitch()}, 10, 20, 200);
    EXPECT_NEAR(rows().value(), rows().maximum() - 2, 1);
}

// A flick glides on past the finger's travel, slows, and comes to rest on a whole row; the
// heading stays in place. A finger's drift sideways, along which the rows cannot go, takes
// nothing from the glide down.
TEST_F(TouchScreen, FlickGlidesOnAndRestsOnAWholeRow)
{
    ASSERT_EQ(rows().value(), 0);
    ASSERT_EQ(grid().horizontalScrollBar()->maximum(), 0) << "the grid scrolls sideways on this screen";
    const int heading = grid().horizontalHeader()->mapTo(form.get(), QPoint()).y();
    flick();
    // The glide carries the rows past the finger's six, and at every step shows whole rows.
    ASSERT_TRUE(restsIn(gridPan())) << "the glide went on for 10 s";
    const int straight = rows().value();
    EXPECT_GT(straight, 6) << "the glide ended at row " << straight;
    EXPECT_EQ(grid().rowViewportPosition(grid().rowAt(0)), 0) << "the first row in view is cut";
    EXPECT_EQ(grid().horizontalHeader()->mapTo(form.get(), QPoint()).y(), heading);
    EXPECT_EQ(currentRow(), 1);

    // Drifting 7 pixels sideways a move, as a finger's natural drift in a flick.
    rows().setValue(0);
    flick(21);
    ASSERT_TRUE(restsIn(gridPan())) << "the glide went on for 10 s";
    EXPECT_GE(rows().value(), straight * 4 / 5) << "the straight flick rested at row " << straight;
    EXPECT_EQ(grid().rowViewportPosition(grid().rowAt(0)), 0) << "the first row in view is cut";
}

// A gesture follows the device it began on: a touch of another one meanwhile neither moves the
// rows nor ends the pan, and lifting it clicks nothing.
TEST_F(TouchScreen, AGestureFollowsTheDeviceItBeganOn)
{
    static QPointingDevice *const other = QTest::createTouchDevice();
    ASSERT_NE(other, touchScreen());
    const QPoint start = cellCentre(5, 40);
    const auto move = [&](int rowsUp) {
        QTest::touchEvent(window(), touchScreen()).move(0, start - QPoint(0, rowsUp * rowPitch()), window());
    };
    QTest::touchEvent(window(), touchScreen()).press(0, start, window());
    for (int step = 1; step <= 5; ++step)
        move(step);
    ASSERT_EQ(gridPan().state(), State::Panning);
    ASSERT_NEAR(rows().value(), 5, 1);

    const QPoint elsewhere = cellCentre(2, 20);
    QTest::touchEvent(window(), other).press(0, elsewhere, window());
    move(6);
    EXPECT_NEAR(rows().value(), 6, 1) << "the other device's touch took over the pan";
    QTest::touchEvent(window(), other).move(0, elsewhere - QPoint(0, 8 * rowPitch()), window());
    EXPECT_NEAR(rows().value(), 6, 1) << "the other device's move moved the rows";
    QTest::touchEvent(window(), other).release(0, elsewhere - QPoint(0, 8 * rowPitch()), window());
    EXPECT_EQ(gridPan().state(), State::Panning) << "the other device's lift ended the pan";
    for (int step = 7; step <= 10; ++step)
        move(step);
    EXPECT_NEAR(rows().value(), 10, 1);
    QTest::qWait(200);
    QTest::touchEvent(window(), touchScreen()).release(0, start - QPoint(0, 10 * rowPitch()), window());
    EXPECT_EQ(gridPan().state(), State::Resting) << "fingers that rested glide nowhere";
    EXPECT_NEAR(rows().value(), 10, 1);
    EXPECT_EQ(currentRow(), 1) << "a touch of the other device clicked a cell";
}

// A touch cancelled, as a compositor takes it for a gesture of its own, ends where it is: no
// click, no glide, the rows where they were.
TEST_F(TouchScreen, ACancelledTouchEndsWhereItIs)
{
    // Qt's touch device keeps the points the window system cancelled, so each case has a device of
    // its own, kept, as Qt keeps those points, for the life of the program.
    static QPointingDevice *const devices[] = {QTest::createTouchDevice(), QTest::createTouchDevice()};
    const struct {
        const char *what;
        int rowsUp;
        State before;
        QPointingDevice *device;
    } cases[] = {{"pressed", 0, State::Pressed, devices[0]}, {"panning", 6, State::Panning, devices[1]}};
    for (const auto &c : cases) {
        QPointingDevice *const device = c.device;
        rows().setValue(0);
        const QPoint start = cellCentre(4, 30);
        QTest::touchEvent(window(), device).press(0, start, window());
        // Fast moves, that would glide on.
        for (int step = 1; step <= c.rowsUp; ++step)
            QTest::touchEvent(window(), device, false)
                .move(0, start - QPoint(0, step * rowPitch()), window())
                .commit(false);
        ASSERT_EQ(gridPan().state(), c.before) << c.what;
        const int at = rows().value();
        QTouchEvent cancel(QEvent::TouchCancel, device);
        QApplication::sendEvent(window(), &cancel);
        EXPECT_EQ(gridPan().state(), State::Resting) << c.what;
        QTest::qWait(100);
        EXPECT_EQ(rows().value(), at) << c.what;
        EXPECT_EQ(currentRow(), 1) << c.what << ": the cancelled touch clicked a cell";
    }
}

// Every other input ends a glide and does what it does at rest: the rows are where it put them,
// and stay there.
TEST_F(TouchScreen, EveryOtherInputEndsAGlide)
{
    const auto wheelOverTheHeading = [this] { turnTheWheelAt(grid().horizontalHeader()->viewport(), {20, 5}, -1); };
    const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [this, key, modifiers] { QTest::keyClick(&grid(), key, modifiers); };
    };
    const struct {
        const char *what;
        std::function<void()> input;
        // Where the input puts the rows, where it says; else where they are after it.
        std::function<int()> expected;
    } inputs[] = {
        {"Ctrl+Home", key(Qt::Key_Home, Qt::ControlModifier), [] { return 0; }},
        {"Ctrl+End", key(Qt::Key_End, Qt::ControlModifier), [this] { return rows().maximum(); }},
        {"Home", key(Qt::Key_Home), {}},
        {"End", key(Qt::Key_End), {}},
        {"Down", key(Qt::Key_Down), {}},
        {"Up", key(Qt::Key_Up), {}},
        {"Ctrl+Down", key(Qt::Key_Down, Qt::ControlModifier), {}},
        {"Page Down", key(Qt::Key_PageDown), {}},
        {"Page Up", key(Qt::Key_PageUp), {}},
        {"Ctrl+Page Up", key(Qt::Key_PageUp, Qt::ControlModifier), {}},
        {"a press held on the scroll bar's thumb",
         [this] { QTest::mousePress(&rows(), Qt::LeftButton, {}, thumbOf(rows()).center()); },
         {}},
        {"a drag of the scroll bar's thumb",
         [this] {
             const QPoint from = thumbOf(rows()).center();
             QTest::mousePress(&rows(), Qt::LeftButton, {}, from);
             QTest::mouseMove(&rows(), from + QPoint(0, 40));
             QTest::mouseRelease(&rows(), Qt::LeftButton, {}, from + QPoint(0, 40));
         },
         {}},
        {"a notch of the wheel over the rows", [this] { turnTheWheelOverTheGrid(1); }, {}},
        {"a notch of the wheel over the heading", wheelOverTheHeading, {}},
        {"a value the program sets", [this] { rows().setValue(3); }, [] { return 3; }},
        {"a resize of the grid", [this] { grid().resize(grid().width(), grid().height() - rowPitch()); }, {}},
    };
    const QSize size = grid().size();
    // Each glide is watched a few of its steps after the input; a loaded machine shows fewer.
    for (const auto &input : inputs) {
        ASSERT_TRUE(glidingFromTheTop()) << input.what;
        input.input();
        const int expected = input.expected ? input.expected() : rows().value();
        EXPECT_EQ(gridPan().state(), State::Resting) << input.what << " left the glide on";
        QTest::qWait(100);
        EXPECT_EQ(rows().value(), expected) << input.what;
        if (QApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(&rows(), Qt::LeftButton, {}, thumbOf(rows()).center());
        grid().resize(size);
    }
}

// Over a form that scrolls, any input that a control of the form takes ends the form's glide: a
// key to the focused button, a press on a control, the wheel over one.
TEST_F(TouchScreen, EveryOtherInputEndsAGlideOverAFormThatScrolls)
{
    QScrollBar &down = *form->clientArea()->verticalScrollBar();
    ASSERT_GT(down.maximum(), 0) << "the form does not scroll on this screen";
    const QPoint start = at(form->BitBtn1, {form->BitBtn1->width() / 2, form->BitBtn1->height() + 100});
    const auto wheelOverTheLabel = [this] { turnTheWheelAt(form->Label1, {5, 5}, -1); };
    const struct {
        const char *what;
        std::function<void()> input;
    } inputs[] = {
        {"Space on the focused button",
         [this] {
             form->Button1->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         }},
        {"a press on the label", [this] { QTest::mousePress(form->Label1, Qt::LeftButton); }},
        {"a notch of the wheel over the label", wheelOverTheLabel},
    };
    for (const auto &input : inputs) {
        down.setValue(0);
        swipe({start}, {0, -60}, 3, 0, 0);
        ASSERT_EQ(formPan().state(), State::Gliding) << input.what << ": the flick did not glide";
        input.input();
        EXPECT_EQ(formPan().state(), State::Resting) << input.what << " left the glide on";
        const int at = down.value();
        EXPECT_FALSE(QTest::qWaitFor([&] { return down.value() != at; }, 100))
            << input.what << " left the form gliding";
        if (QApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(form->Label1, Qt::LeftButton);
    }
}

// Two fingers that land or lift in events of their own tap as two that land and lift together do: one
// click, where the first touched, and no pan.
TEST_F(TouchScreen, TwoFingersLandingOrLiftingApartTapOnce)
{
    const QPoint first = cellCentre(3, 5);
    const QPoint second = first + QPoint(0, 3 * rowPitch());
    const auto twoFingers = [&](bool landApart, bool liftApart) {
        rows().setValue(0);
        grid().setCurrentIndex(grid().model()->index(0, 0));
        if (landApart) {
            QTest::touchEvent(window(), touchScreen()).press(0, first, window());
            QTest::touchEvent(window(), touchScreen()).move(0, first, window()).press(1, second, window());
        } else {
            QTest::touchEvent(window(), touchScreen()).press(0, first, window()).press(1, second, window());
        }
        if (liftApart) {
            QTest::touchEvent(window(), touchScreen()).move(0, first, window()).release(1, second, window());
            QTest::touchEvent(window(), touchScreen()).release(0, first, window());
        } else {
            QTest::touchEvent(window(), touchScreen()).release(0, first, window()).release(1, second, window());
        }
    };
    for (const auto &[landApart, liftApart] : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(landApart ? "landing apart" : "landing together") + ", "
                     + (liftApart ? "lifting apart" : "lifting together"));
        twoFingers(landApart, liftApart);
        EXPECT_EQ(gridPan().state(), State::Resting);
        EXPECT_EQ(rows().value(), 0) << "the fingers panned";
        EXPECT_EQ(grid().currentIndex().column(), 3) << "the tap clicked no cell";
        EXPECT_EQ(currentRow(), 5);
    }
}

// A touch during a glide stops it where it is, and lifting it clicks nothing.
TEST_F(TouchScreen, ATouchStopsAGlideWithoutAClick)
{
    ASSERT_TRUE(glidingFromTheTop());
    tap(cellCentre(6, 30));
    EXPECT_EQ(gridPan().state(), State::Resting);
    const int at = rows().value();
    QTest::qWait(100);
    EXPECT_EQ(rows().value(), at);
    EXPECT_EQ(currentRow(), 1) << "the tap that stopped the glide clicked a cell";
}

// Two fingers pan the rows at the fingers' speed too.
TEST_F(TouchScreen, TwoFingersPanAtTheFingersSpeed)
{
    const QPoint one = cellCentre(3, 40);
    const QPoint other = cellCentre(6, 40);
    swipe({one, other}, {0, -8 * rowPitch()}, 24, 20, 200);
    EXPECT_NEAR(rows().value(), 8, 1);
    EXPECT_EQ(currentRow(), 1);
}

// After a pan the mouse picks cells as before: a drag moves the current cell with it.
TEST_F(TouchScreen, MouseDragAfterAPanMovesTheCurrentCell)
{
    swipe({cellCentre(5, 30)}, {0, -5 * rowPitch()}, 15, 20, 200);
    ASSERT_NEAR(rows().value(), 5, 1);
    const QPoint from = grid().cellRect(2, 12).center() - grid().viewport()->pos();
    const QPoint to = grid().cellRect(2, 15).center() - grid().viewport()->pos();
    QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, from);
    EXPECT_EQ(currentRow(), 12);
    QTest::mouseMove(grid().viewport(), to);
    QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(currentRow(), 15);
}

// On a screen smaller than the window the form scrolls: a finger on the form, beside the grid,
// pans it with the finger, and a tap on a button still clicks it.
TEST_F(TouchScreen, SwipeOverAFormThatScrollsPansIt)
{
    QScrollBar &down = *form->clientArea()->verticalScrollBar();
    ASSERT_GT(down.maximum(), 0) << "the form does not scroll on this screen";
    const int before = down.value();
    // Below the close button, left of the grid.
    const QPoint start = at(form->BitBtn1, {form->BitBtn1->width() / 2, form->BitBtn1->height() + 100});
    swipe({start}, {0, -120}, 30, 20, 200);
    EXPECT_EQ(down.value(), qMin(before + 120, down.maximum()));
    swipe({start - QPoint(0, 120)}, {0, 120}, 30, 20, 200);
    EXPECT_EQ(down.value(), before);

    tap(centreOf(form->Button1));
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");
}

// On a form that scrolls down only, a flick with a finger's drift sideways glides as far as a
// straight one.
TEST_F(TouchScreen, FlickWithDriftOverAFormThatScrollsGlidesAsFar)
{
    QScrollBar &down = *form->clientArea()->verticalScrollBar();
    ASSERT_GT(down.maximum(), 0) << "the form does not scroll on this screen";
    ASSERT_EQ(form->clientArea()->horizontalScrollBar()->maximum(), 0) << "the form scrolls sideways on this screen";
    const QPoint start = at(form->BitBtn1, {form->BitBtn1->width() / 2, form->BitBtn1->height() + 100});
    const auto glide = [&](int drift) {
        down.setValue(0);
        swipe({start}, {drift, -60}, 3, 0, 0);
        EXPECT_TRUE(restsIn(formPan())) << "the glide went on for 10 s";
        return down.value();
    };
    const int straight = glide(0);
    EXPECT_GT(straight, 60);
    EXPECT_GE(glide(3), straight * 4 / 5);
}
