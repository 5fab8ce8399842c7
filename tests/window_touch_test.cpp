// Fingers on the shown window, through Qt's touch device, as the window system delivers them.
#include "expectedgrid.h"
#include "mainwindow.h"

#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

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
        QTest::QTouchEventSequence up = QTest::touchEvent(window(), touchScreen(), false);
        for (int id = 0; id < fingers.size(); ++id)
            up.release(id, fingers[id] + travel, window());
        up.commit();
    }

    QScrollBar &rows() const { return *grid().verticalScrollBar(); }
    int rowPitch() const { return grid().rowHeight(0); }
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
// heading stays in place.
TEST_F(TouchScreen, FlickGlidesOnAndRestsOnAWholeRow)
{
    ASSERT_EQ(rows().value(), 0);
    const int heading = grid().horizontalHeader()->mapTo(form.get(), QPoint()).y();
    // Six rows' travel in a few milliseconds, and off the screen at once.
    swipe({cellCentre(5, 40)}, {0, -6 * rowPitch()}, 3, 0, 0);
    // The glide carries the rows past the finger's six, and at every step shows whole rows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows().value() > 6; }, 5000))
        << "the glide ended at row " << rows().value();
    EXPECT_EQ(grid().rowViewportPosition(grid().rowAt(0)), 0) << "the first row in view is cut";
    EXPECT_EQ(grid().horizontalHeader()->mapTo(form.get(), QPoint()).y(), heading);
    EXPECT_EQ(currentRow(), 1);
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
