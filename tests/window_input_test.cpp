// The grid's and the buttons' keys and mouse: activation, the current cell, scrolling and closing.

#include "mainwindow.h"

#include "expectedgrid.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;

TEST_F(MainWindow, FocusStartsOnTheButtonAndTabWalksTheControls)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    const QWidget *order[] = {form->StringGrid1, form->BitBtn1, form->Button1};
    for (const QWidget *next : order) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Keys typed while the window maps, before the window system reports it active, reach the
// first control: it has the focus from the moment the window is shown.
TEST(Focus, IsOnTheFirstControlBeforeTheWindowMaps)
{
    const auto form = TForm::create<TForm1>(standardComponents());
    ASSERT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(form->focusWidget(), form->Button1);
}

// A key as the keyboard sends it: Qt marks every key of the keypad with KeypadModifier.
struct Key {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
};
void PrintTo(const Key &key, std::ostream *out)
{
    *out << key.name;
}
const Key activationKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

class KeyActivation : public MainWindow, public ::testing::WithParamInterface<Key>
{
};

TEST_P(KeyActivation, OnTheFocusedButtonFillsTheTable)
{
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");
}

TEST_P(KeyActivation, OnTheFocusedCloseButtonClosesTheForm)
{
    QSignalSpy closed(form.get(), &TForm::closed);
    form->BitBtn1->setFocus();
    press(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(closed.count() == 1 || closed.wait(1000));
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ReturnKeypadEnterAndSpace, KeyActivation, ::testing::ValuesIn(activationKeys));

TEST_F(MainWindow, ClickFillsTheTableAndASecondClickChangesNothing)
{
    const QImage empty = deviceScreenshot();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");
    const QImage first = deviceScreenshot();
    // The screen shows the new texts too: the count in cell (4, 14) is drawn in dark pixels.
    ASSERT_TRUE(grid().viewport()->geometry().contains(grid().cellRect(4, 14)));
    const QRect cell = devicePixels(grid().cellRect(4, 14).translated(grid().mapTo(form.get(), QPoint())));
    const auto darkPixels = [&](const QImage &shot) {
        int dark = 0;
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                dark += qGray(shot.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_EQ(darkPixels(empty), 0);
    EXPECT_GT(darkPixels(first), 20);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");
    // The table's pixels; the dots of Windows' focus frame on the button shift between repaints.
    const QRect table = devicePixels(QRect(grid().mapTo(form.get(), QPoint()), grid().size()));
    EXPECT_TRUE(deviceScreenshot().copy(table) == first.copy(table)) << "the table looks different";
}

TEST_F(MainWindow, TypingIntoTheGridChangesNoText)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    grid().setFocus();
    clickCell(3, 10);
    const QModelIndex current = grid().currentIndex();
    for (int key : {Qt::Key_7, Qt::Key_A, Qt::Key_F2, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
        press(key);
    QTest::keyClicks(&grid(), u"123"_s);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {},
                       grid().cellRect(3, 10).center() - grid().viewport()->pos());
    EXPECT_TRUE(grid().findChildren<QLineEdit *>().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &grid());
    EXPECT_EQ(grid().currentIndex(), current);
    EXPECT_EQ(differences(grid(), expectedAfterGenerate()), "");
}

TEST_F(MainWindow, CurrentCellMovesByKeyboardAndMouseWithoutRangeSelection)
{
    grid().setFocus();
    clickCell(2, 5);
    EXPECT_EQ(grid().currentIndex().column(), 2);
    EXPECT_EQ(currentRow(), 5);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(grid().currentIndex().column(), 3);
    EXPECT_EQ(currentRow(), 6);
    press(Qt::Key_Down, Qt::ShiftModifier);
    clickCell(6, 9, Qt::ShiftModifier);
    EXPECT_EQ(grid().selectionModel()->selectedIndexes().size(), 1);
    press(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(currentRow(), 8);
}

TEST_F(MainWindow, HeadingRowStaysInPlaceWhileTheTableScrolls)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QRect heading = grid().cellRect(11, 0);
    grid().setFocus();
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid().verticalScrollBar()->value(), grid().verticalScrollBar()->maximum());
    EXPECT_GT(grid().verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(grid().viewport()->rect().contains(grid().cellRect(11, 66).translated(-grid().viewport()->pos())));
    EXPECT_EQ(grid().cellRect(11, 0), heading);

    const QImage shot = screenshot();
    EXPECT_EQ(shot.pixelColor(inForm(&grid(), heading.topLeft() + QPoint(heading.width() - 4, heading.height() / 2))),
              QColor(255, 255, 0));
}

// The grid scrolls by whole rows: the first body row in view is always whole, and at the
// end of the range it is the one that lets the last row show, leaving any rest at the bottom.
class ScrollToTheEnd : public MainWindow, public ::testing::WithParamInterface<const char *>
{
protected:
    QScrollBar &bar() const { return *grid().verticalScrollBar(); }

    void wheelToTheEnd() const
    {
        for (int turn = 0; turn < 40 && bar().value() < bar().maximum(); ++turn)
            turnTheWheelOverTheGrid(-1);
    }
};

TEST_P(ScrollToTheEnd, LeavesTheFirstRowInViewWhole)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const std::string how = GetParam();
    if (how == "Ctrl+End") {
        grid().setFocus();
        press(Qt::Key_End, Qt::ControlModifier);
    } else if (how == "thumb") {
        dragTheThumbToTheEnd(bar());
    } else if (how == "wheel") {
        wheelToTheEnd();
    } else {
        // A new desktop style lays the rows out again, already scrolled to the end.
        dragTheThumbToTheEnd(bar());
        QEvent styleChange(QEvent::StyleChange);
        QApplication::sendEvent(&grid(), &styleChange);
    }
    QApplication::processEvents();
    ASSERT_GT(bar().maximum(), 0);
    EXPECT_EQ(bar().value(), bar().maximum());
    const int rowHeight = grid().cellRect(0, 1).height();
    const int wholeRows = grid().viewport()->height() / rowHeight;
    const int first = 67 - wholeRows;
    EXPECT_EQ(grid().cellRect(0, first).top(), grid().viewport()->y()) << "row " << first << " is cut";
    EXPECT_EQ(grid().cellRect(0, 66).bottom() - grid().viewport()->y(), wholeRows * rowHeight - 1);
    EXPECT_EQ(grid().gridRow(grid().rowAt(0)), first);
}

INSTANTIATE_TEST_SUITE_P(ByKeyThumbAndWheel, ScrollToTheEnd,
                         ::testing::Values("Ctrl+End", "thumb", "wheel", "thumb, then a new style"));

TEST_F(MainWindow, PageKeysTurnTheViewAndTheCurrentCellByAPageOfWholeRows)
{
    grid().setFocus();
    const QScrollBar &bar = *grid().verticalScrollBar();
    const int page = grid().viewport()->height() / grid().cellRect(0, 1).height();
    ASSERT_EQ(currentRow(), 1);
    ASSERT_EQ(bar.value(), 0);
    ASSERT_LT(bar.maximum(), page);

    press(Qt::Key_PageDown);
    EXPECT_EQ(currentRow(), 1 + page);
    EXPECT_EQ(bar.value(), bar.maximum()) << "the view stops at the end";
    press(Qt::Key_PageDown);
    EXPECT_EQ(currentRow(), 66) << "the current cell stops at the last row";
    press(Qt::Key_PageUp);
    EXPECT_EQ(currentRow(), 66 - page);
    EXPECT_EQ(bar.value(), 0);
    press(Qt::Key_PageUp);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(grid().currentIndex().column(), 0);
}

// Ctrl with the navigation keys, as users of a string grid know them: Up and Down scroll the view
// by a row and leave the current cell, wherever it then is; the page keys move the current cell to
// the first or the last whole row in view without scrolling; Left and Right move it and the view
// by a page of columns, here all twelve; Home and End go to the first and the last cell.
TEST_F(MainWindow, CtrlWithNavigationKeysScrollsOrMovesAsAStringGridDoes)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    QScrollBar &bar = *grid().verticalScrollBar();
    const int wholeRows = grid().viewport()->height() / grid().cellRect(0, 1).height();
    ASSERT_GT(bar.maximum(), 20);
    struct Case {
        Key key;
        QPoint from;
        int fromTop;
        QPoint to;
        int top;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlOnTheKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    const Case cases[] = {
        {{"Ctrl+Down", Qt::Key_Down, ctrl}, {3, 5}, 0, {3, 5}, 1},
        {{"Ctrl+Up", Qt::Key_Up, ctrl}, {3, 5}, 4, {3, 5}, 3},
        {{"Ctrl+Up at the top", Qt::Key_Up, ctrl}, {3, 5}, 0, {3, 5}, 0},
        {{"Ctrl+Down with the cell out of view", Qt::Key_Down, ctrl}, {3, 2}, 3, {3, 2}, 4},
        {{"Ctrl+Down on the keypad", Qt::Key_Down, ctrlOnTheKeypad}, {3, 5}, 0, {3, 5}, 1},
        {{"Ctrl+Page Down", Qt::Key_PageDown, ctrl}, {3, 12}, 10, {3, 10 + wholeRows}, 10},
        {{"Ctrl+Page Up", Qt::Key_PageUp, ctrl}, {3, 40}, 10, {3, 11}, 10},
        {{"Ctrl+Page Up on the keypad", Qt::Key_PageUp, ctrlOnTheKeypad}, {3, 40}, 10, {3, 11}, 10},
        {{"Ctrl+Left", Qt::Key_Left, ctrl}, {5, 7}, 2, {0, 7}, 2},
        {{"Ctrl+Right", Qt::Key_Right, ctrl}, {5, 7}, 2, {11, 7}, 2},
        {{"Ctrl+Home", Qt::Key_Home, ctrl}, {5, 30}, 20, {0, 1}, 0},
        {{"Ctrl+End", Qt::Key_End, ctrl}, {5, 30}, 20, {11, 66}, bar.maximum()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.name);
        grid().setCurrentIndex(grid().model()->index(c.from.y() - 1, c.from.x()));
        bar.setValue(c.fromTop);
        press(c.key.key, c.key.modifiers);
        EXPECT_EQ(grid().currentIndex().column(), c.to.x());
        EXPECT_EQ(currentRow(), c.to.y());
        EXPECT_EQ(bar.value(), c.top);
        const QModelIndexList selected = grid().selectionModel()->selectedIndexes();
        EXPECT_TRUE(selected.size() == 1 && selected.first() == grid().currentIndex()) << "the current cell is marked";
    }
}

// A notch of the wheel never jumps a page: with Ctrl held it moves as a plain notch does, and with
// Shift it scrolls sideways where there is something to scroll sideways, as on the form in a narrow
// window, and nothing where there is not, as on the grid, whose columns all fit.
TEST_F(MainWindow, ModifiedWheelNotchesNeverJumpAPage)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QScrollBar &rows = *grid().verticalScrollBar();
    turnTheWheelOverTheGrid(-1);
    const int plainNotch = rows.value();
    ASSERT_GT(plainNotch, 0);
    ASSERT_LT(plainNotch, rows.pageStep());
    rows.setValue(0);
    turnTheWheelOverTheGrid(-1, Qt::ControlModifier);
    EXPECT_EQ(rows.value(), plainNotch) << "Ctrl over the grid";
    rows.setValue(0);
    turnTheWheelOverTheGrid(-1, Qt::ShiftModifier);
    EXPECT_EQ(rows.value(), 0) << "Shift over the grid";
    EXPECT_EQ(grid().horizontalScrollBar()->value(), 0) << "Shift over the grid";

    // Over the free strip below the close button of a window that shows only part of the form.
    form->resize(500, 350);
    QScrollArea &client = *form->clientArea();
    QScrollBar &down = *client.verticalScrollBar();
    QScrollBar &across = *client.horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return down.maximum() > 0 && across.maximum() > 0; }, 2000));
    const QPoint free(form->BitBtn1->mapTo(client.viewport(), form->BitBtn1->rect().center()).x(),
                      client.viewport()->height() - 10);
    ASSERT_EQ(client.viewport()->childAt(free), client.widget()) << "the strip is free";
    turnTheWheelAt(client.viewport(), free, -1);
    const int plainFormNotch = down.value();
    ASSERT_GT(plainFormNotch, 0);
    ASSERT_LT(plainFormNotch, down.maximum());
    down.setValue(0);
    turnTheWheelAt(client.viewport(), free, -1, Qt::ControlModifier);
    EXPECT_EQ(down.value(), plainFormNotch) << "Ctrl over the form";
    down.setValue(0);
    turnTheWheelAt(client.viewport(), free, -2, Qt::ShiftModifier);
    EXPECT_EQ(down.value(), 0) << "Shift over the form";
    EXPECT_GT(across.value(), 0) << "Shift over the form";
    EXPECT_LT(across.value(), across.maximum()) << "Shift over the form";
}

// A notch with Shift held over the grid, whose columns all fit, goes on to the form, which scrolls
// sideways in a narrow window: as the window system sends it, since Qt passes only such a notch on.
TEST_F(MainWindow, ShiftedNotchOrTiltOverAGridWithNothingSidewaysScrollsTheForm)
{
    form->resize(500, 350);
    QScrollArea &client = *form->clientArea();
    QScrollBar &across = *client.horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return across.isVisible() && across.maximum() > 0; }, 2000));
    ASSERT_EQ(grid().horizontalScrollBar()->maximum(), 0) << "the grid has something to scroll sideways";
    const QRect gridSeen = QRect(grid().viewport()->mapTo(client.viewport(), QPoint()), grid().viewport()->size())
        & client.viewport()->rect();
    const QPoint at = gridSeen.center();
    const QWidget *under = client.viewport()->childAt(at);
    ASSERT_TRUE(under && under->parentWidget() == &grid()) << "the point is on the grid";
    const QPoint global = (QPointF(client.viewport()->mapToGlobal(at)) * form->devicePixelRatio()).toPoint();
    for (const bool tilted : {false, true}) {
        SCOPED_TRACE(tilted ? "a tilt with Shift" : "a notch with Shift");
        across.setValue(0);
        ASSERT_TRUE(sendWheelNotches(global, tilted, 1, true));
        EXPECT_TRUE(QTest::qWaitFor([&] { return across.value() > 0; }, 5000)) << "the form did not scroll sideways";
        EXPECT_EQ(grid().verticalScrollBar()->value(), 0) << "the grid scrolled down";
        EXPECT_EQ(client.verticalScrollBar()->value(), 0) << "the form scrolled down";
    }
}

// Keys that leave the current cell where it is still bring it back into view after the wheel
// took the view away, and the wheel itself leaves the current cell alone.
TEST_F(MainWindow, NavigationKeysBringTheCurrentCellBackIntoView)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    const Key keys[] = {
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},
    };
    for (const Key &key : keys) {
        SCOPED_TRACE(key.name);
        turnTheWheelOverTheGrid(-5);
        ASSERT_EQ(currentRow(), 1);
        ASSERT_FALSE(currentCellInView());
        press(key.key, key.modifiers);
        EXPECT_EQ(currentRow(), 1);
        EXPECT_EQ(grid().currentIndex().column(), 0);
        EXPECT_TRUE(currentCellInView());
    }
}

// What a string grid's mouse does: only the left button, pressed on a cell, moves the current cell.
TEST_F(MainWindow, OnlyTheLeftButtonOnACellMovesTheCurrentCell)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QPoint cell = grid().cellRect(3, 8).center() - grid().viewport()->pos();
    const QPoint strip(grid().cellRect(11, 5).right() + 5 - grid().viewport()->x(), cell.y());
    ASSERT_FALSE(grid().indexAt(strip).isValid()) << "no strip beyond the last column";
    struct Case {
        const char *what;
        std::function<void()> input;
        bool moves;
    };
    QWidget *view = grid().viewport();
    const Case cases[] = {
        {"a right click", [&] { QTest::mouseClick(view, Qt::RightButton, {}, cell); }, false},
        {"a middle click", [&] { QTest::mouseClick(view, Qt::MiddleButton, {}, cell); }, false},
        {"a drag from beyond the last column",
         [&] {
             QTest::mousePress(view, Qt::LeftButton, {}, strip);
             QTest::mouseMove(view, cell);
             QTest::mouseRelease(view, Qt::LeftButton, {}, cell);
         },
         false},
        {"a left click", [&] { QTest::mouseClick(view, Qt::LeftButton, {}, cell); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        grid().setCurrentIndex(grid().model()->index(0, 0));
        c.input();
        EXPECT_EQ(grid().currentIndex().column(), c.moves ? 3 : 0);
        EXPECT_EQ(currentRow(), c.moves ? 8 : 1);
        EXPECT_EQ(grid().selectionModel()->selectedIndexes(), QModelIndexList{grid().currentIndex()});
    }
}

TEST_F(MainWindow, ClickingThePartlyShownBottomRowShowsItWholeAtOnce)
{
    const QWidget &view = *grid().viewport();
    const int bottomRow = grid().rowAt(view.height() - 1);
    const QRect cut = grid().visualRect(grid().model()->index(bottomRow, 2));
    ASSERT_GT(cut.bottom(), view.rect().bottom()) << "the bottom row in view is whole";
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, QPoint(cut.center().x(), view.height() - 2));
    EXPECT_EQ(grid().currentIndex().row(), bottomRow);
    EXPECT_TRUE(currentCellInView());
}

// Holding the left button above or below the rows scrolls a row at a time on a timer, the
// current cell following on the first or last whole row, until the button comes up.
TEST_F(MainWindow, HoldingTheButtonOutsideTheRowsKeepsScrolling)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QWidget *view = grid().viewport();
    const QScrollBar &bar = *grid().verticalScrollBar();
    const QPoint cell = grid().cellRect(2, 10).center() - view->pos();
    const QPoint below(cell.x(), view->height() + 30);
    const QPoint above(cell.x(), -30);
    QTest::mousePress(view, Qt::LeftButton, {}, cell);
    QTest::mouseMove(view, below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() >= 4; }, 5000)) << bar.value();
    EXPECT_TRUE(currentCellInView());
    int lastWhole = grid().rowAt(view->height() - 1);
    if (grid().visualRect(grid().model()->index(lastWhole, 2)).bottom() >= view->height())
        --lastWhole;
    EXPECT_EQ(grid().currentIndex().row(), lastWhole) << "the current cell is not on the last whole row";
    EXPECT_EQ(grid().currentIndex().column(), 2);

    const int turned = bar.value();
    QTest::mouseMove(view, above);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() <= turned - 2; }, 5000)) << bar.value();
    EXPECT_EQ(grid().currentIndex().row(), bar.value());
    QTest::mouseRelease(view, Qt::LeftButton, {}, above);
    const int released = bar.value();
    EXPECT_FALSE(QTest::qWaitFor([&] { return bar.value() != released; }, 300))
        << "it went on scrolling after the button came up";
}

TEST_F(MainWindow, CtrlNeverTakesTheMarkOffTheCurrentCell)
{
    grid().setFocus();
    clickCell(2, 5);
    const QModelIndex clicked = grid().currentIndex();
    const std::function<void()> inputs[] = {
        [&] { clickCell(2, 5, Qt::ControlModifier); },
        [&] { press(Qt::Key_Space, Qt::ControlModifier); },
        [&] { clickCell(4, 8, Qt::ControlModifier); },
        [&] { press(Qt::Key_Down, Qt::ControlModifier); },
    };
    for (const auto &input : inputs) {
        input();
        const QModelIndexList selected = grid().selectionModel()->selectedIndexes();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first(), grid().currentIndex());
    }
    EXPECT_NE(grid().currentIndex(), clicked);
}

class CloseActivation : public MainWindow, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CloseActivation, ClosesTheFormAndDoesNothingElse)
{
    QSignalSpy closed(form.get(), &TForm::closed);
    const std::string how = GetParam();
    if (how == "click")
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    else if (how == "Alt+S")
        press(Qt::Key_S, Qt::AltModifier);
    else
        press(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(closed.count() == 1 || closed.wait(1000));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(differences(grid(), expectedAfterCreation()), "");
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndAccelerator, CloseActivation, ::testing::Values("click", "Alt+S", "Alt+Shift+S"));

// A caption brings its accelerator, shifted as well, and takes the old one away at once, whether it
// is given in code or through its property, and whether the button shows or not.
TEST_F(MainWindow, ShiftedAcceleratorFollowsEachCaptionAtOnce)
{
    // Scrolled out of view, where the button is not painted.
    form->resize(400, 300);
    QScrollBar &down = *form->clientArea()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return down.maximum() > 100; }, 2000));
    down.setValue(down.maximum());
    ASSERT_TRUE(form->Button1->visibleRegion().isEmpty());
    QSignalSpy clicked(form->Button1, &TButton::clickHandled);
    const struct {
        const char *how;
        std::function<void()> give;
        Qt::Key before;
        Qt::Key after;
    } captions[] = {
        {"in code", [&] { form->Button1->setText(u"&Beenden"_s); }, Qt::Key_T, Qt::Key_B},
        {"through its property", [&] { form->Button1->setProperty("text", u"&Ende"_s); }, Qt::Key_B, Qt::Key_E},
    };
    form->Button1->setText(u"&Tabelle erzeugen"_s);
    for (const auto &caption : captions) {
        SCOPED_TRACE(caption.how);
        const qsizetype before = clicked.count();
        caption.give();
        press(caption.before, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_FALSE(clicked.count() > before || clicked.wait(300)) << "the old accelerator";
        press(caption.after, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_TRUE(clicked.count() > before || clicked.wait(1000)) << "the new accelerator, shifted";
    }
}

// The accelerator is Alt with its letter: with Ctrl as well, or with AltGr, it does nothing.
TEST_F(MainWindow, AcceleratorWithOtherModifiersDoesNothing)
{
    QSignalSpy closed(form.get(), &TForm::closed);
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_S, Qt::GroupSwitchModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(closed.wait(500));
    EXPECT_TRUE(form->isVisible());
}
