#include "componentregistry.h"
#include "compositor.h"
#include "contrast.h"
#include "expectedgrid.h"
#include "fontheight.h"
#include "formerror.h"
#include "memorygrid.h"
#include "muldiv.h"
#include "runexpectations.h"
#include "shownform.h"
#include "testforms.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Places and sizes as the form description stores them, for 96 pixels per inch.
const QRect storedBounds(267, 117, 1142, 890);
struct Place {
    const char *name;
    QRect rect;
};
const Place storedPlaces[] = {
    {"Label1", {224, 16, 537, 20}},
    {"Button1", {24, 16, 105, 49}},
    {"StringGrid1", {152, 40, 753, 809}},
    {"BitBtn1", {32, 144, 89, 49}},
};

// The pixels per inch the form follows: the screen's, unless Qt scales by a factor of its own.
int formDpi(const QWidget &widget)
{
    return widget.devicePixelRatio() != 1.0 ? 96 : qRound(widget.screen()->logicalDotsPerInchY());
}

// The factor places follow on this screen: the text height of the form's font
// scaled to the screen, over the stored text height of 13.
struct Scale {
    int numerator = 1;
    int denominator = 1;
    int apply(int value) const { return mulDiv(value, numerator, denominator); }
    QRect apply(const QRect &r) const
    {
        const int left = apply(r.left());
        const int top = apply(r.top());
        return {left, top, apply(r.left() + r.width()) - left, apply(r.top() + r.height()) - top};
    }
};

Scale screenScale(const QWidget &form)
{
    if (formDpi(form) == 96)
        return {};
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(mulDiv(11, formDpi(form), 96));
    return {QFontMetrics(font).height(), 13};
}

// Notches of a real wheel, as the window system delivers them, at a point of the screen in
// device pixels: through the X server's test input, or Windows' SendInput. That has no tilt
// under Wine, so there the wheel turns across with Alt held, which Qt takes as the same.
bool sendWheelNotches(QPoint at, bool across, int notches)
{
#ifdef Q_OS_WIN
    if (!SetCursorPos(at.x(), at.y()))
        return false;
    INPUT alt{};
    alt.type = INPUT_KEYBOARD;
    alt.ki.wVk = VK_MENU;
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    bool sent = !across || SendInput(1, &alt, sizeof alt) == 1;
    for (int notch = 0; notch < notches; ++notch)
        sent = sent && SendInput(1, &wheel, sizeof wheel) == 1;
    alt.ki.dwFlags = KEYEVENTF_KEYUP;
    return (!across || SendInput(1, &alt, sizeof alt) == 1) && sent;
#else
    // The server takes the motion before the clicks; --sync would wait for a motion that a
    // pointer already there never makes. Started by posix_spawn, since QProcess cannot start a
    // program under qemu-user, which lacks the clone() that Qt asks for.
    std::vector<std::string> words = {"xdotool", "mousemove",       std::to_string(at.x()),  std::to_string(at.y()),
                                      "click",   "--repeat",        std::to_string(notches), "--delay",
                                      "5",       across ? "7" : "5"};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

class MainWindow : public ShownForm
{
protected:
    TStringGrid &grid() const { return *form->StringGrid1; }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    void clickCell(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, modifiers,
                          grid().cellRect(col, row).center() - grid().viewport()->pos());
    }

    // What the window system shows of the window, not what the widgets would paint, in device
    // pixels, once the paints under way have reached it: three grabs agree, each further from the
    // last than a frame of the window's repaints (60 a second) and of the style's animations (30).
    QImage deviceScreenshot() const
    {
        const auto grab = [this] {
            if (!Compositor::isWayland())
                return form->screen()->grabWindow(form->winId()).toImage();
            // From the compositor's own picture of its output.
            QImage shot = Compositor::windowPixels();
            EXPECT_FALSE(shot.isNull()) << "grim took no screenshot of the window that sway shows";
            return shot;
        };
        QImage shot = grab();
        int alike = 0;
        // Long enough for a compositor's screenshots, which a loaded machine takes slowly.
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
            QTest::qWait(40);
            QImage next = grab();
            alike = next == shot ? alike + 1 : 0;
            if (alike == 2)
                return next;
            shot = std::move(next);
        }
        ADD_FAILURE() << "the window's picture kept changing for 10 s";
        return shot;
    }

    // The same, one pixel for each of the form's own, so that places can be read in the form's terms
    // under any device pixel ratio.
    QImage screenshot() const
    {
        const QImage shot = deviceScreenshot();
        return shot.size() == form->size() ? shot
                                           : shot.scaled(form->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // Resizes the window as the window system does where a user drags its edge, to an outer size,
    // and waits until the form has taken its new size.
    void resizeByTheWindowSystem(QSize outer) const
    {
        const QSize before = form->size();
        if (Compositor::isWayland())
            ASSERT_TRUE(Compositor::resizeWindow(outer)) << "sway did not resize the window";
        else
            form->resize(outer - (form->frameGeometry().size() - form->size()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() != before; }, 2000)) << "the window kept its size";
        if (Compositor::isWayland()) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return Compositor::windowPlace().size() == form->frameGeometry().size(); }, 2000))
                << "sway never showed the window at its new size";
            // and until its picture there is steady: sway takes no new size while it waits for a picture.
            deviceScreenshot();
        }
    }

    QPoint inForm(const QWidget *control, QPoint at) const { return control->mapTo(form.get(), at); }

    // The device pixels of a rectangle of the form, where thin strokes are read whole at any ratio.
    QRect devicePixels(const QRect &inForm) const
    {
        const qreal ratio = form->devicePixelRatio();
        return QRectF(QPointF(inForm.topLeft()) * ratio, QSizeF(inForm.size()) * ratio).toAlignedRect();
    }

    int currentRow() const { return grid().gridRow(grid().currentIndex().row()); }

    bool currentCellInView() const
    {
        return grid().viewport()->rect().contains(grid().visualRect(grid().currentIndex()));
    }

    // Notches of a wheel turned at a point of a widget, as the window system reports them: never
    // sideways, with the modifiers held; negative ones turn it down.
    static void turnTheWheelAt(QWidget *widget, QPointF at, int notches, Qt::KeyboardModifiers modifiers = {})
    {
        for (int notch = 0; notch < qAbs(notches); ++notch) {
            QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, notches < 0 ? -120 : 120}, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        }
    }

    // Notches of the wheel over the grid's rows.
    void turnTheWheelOverTheGrid(int notches, Qt::KeyboardModifiers modifiers = {}) const
    {
        turnTheWheelAt(grid().viewport(), grid().viewport()->rect().center(), notches, modifiers);
    }

    static QRect thumbOf(const QScrollBar &bar)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    }

    // Drags a scroll bar's thumb with the mouse, held at a point of it, to the end of its range and past it.
    static void dragTheThumbToTheEnd(QScrollBar &bar, std::optional<QPoint> held = {})
    {
        const QRect thumb = thumbOf(bar);
        ASSERT_FALSE(thumb.isEmpty());
        const QPoint grab = held.value_or(thumb.center());
        ASSERT_TRUE(thumb.contains(grab));
        // Past the end, but not so far from the bar that Windows' style snaps the thumb back.
        const bool vertical = bar.orientation() == Qt::Vertical;
        const QPoint step = vertical ? QPoint(0, 10) : QPoint(10, 0);
        const int toGo = (vertical ? bar.height() - grab.y() : bar.width() - grab.x()) + 20;
        const QPoint beyond = grab + step * (toGo / 10);
        QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
        for (QPoint at = grab; at != beyond; at += step)
            QTest::mouseMove(&bar, at);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, beyond);
    }
};

} // namespace

TEST_F(MainWindow, OpensAtItsPlaceWithItsSizeAndCaption)
{
    // A run on a small screen names the available area it set up and the place the window must move to.
    const QRect area = form->screen()->availableGeometry();
    if (const auto expectedArea = RunExpectations::rect("area")) {
        ASSERT_EQ(area, *expectedArea);
    }
    const QPoint place = RunExpectations::point("place").value_or(storedBounds.topLeft());
    const QSize storedSize = screenScale(*form).apply(QRect(QPoint(), storedBounds.size())).size();
    // Never larger than the area; the client area scrolls instead.
    const QRect expected(place, storedSize.boundedTo(area.size()));
    // The window system places frames on whole device pixels: under a fractional device pixel
    // ratio an edge of the frame can come to lie a fraction of a pixel, read as one, off the form's.
    const qreal ratio = form->devicePixelRatio();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const auto nearly = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    const auto placed = [&] {
        const QRect frame = form->frameGeometry();
        return nearly(frame.left(), expected.left()) && nearly(frame.top(), expected.top())
            && nearly(frame.right(), expected.right()) && nearly(frame.bottom(), expected.bottom());
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 2000))
        << "frame geometry " << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    if (expected.size() == storedSize) {
        EXPECT_FALSE(form->clientArea()->verticalScrollBar()->isVisible());
        EXPECT_FALSE(form->clientArea()->horizontalScrollBar()->isVisible());
    }
    EXPECT_EQ(form->windowTitle(), u"Kubolan"_s);
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(MainWindow, ControlsSitAtTheirPlacesScaledToTheScreen)
{
    const Scale scale = screenScale(*form);
    for (const auto &place : storedPlaces) {
        const auto *control = form->findChild<QWidget *>(QLatin1StringView(place.name));
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), scale.apply(place.rect)) << place.name;
    }
    EXPECT_EQ(form->font().pixelSize(), mulDiv(11, formDpi(*form), 96));
    EXPECT_EQ(form->Label1->font().pixelSize(), scale.apply(16));
    EXPECT_EQ(grid().defaultColWidth(), scale.apply(60));
    EXPECT_EQ(grid().defaultRowHeight(), scale.apply(18));
    // Qt scales only by a factor the user gives it, never on top of the form's own scaling.
    EXPECT_EQ(form->devicePixelRatio(), form->screen()->devicePixelRatio());
}

TEST_F(MainWindow, ControlsAreTheDescribedOnesInCreationOrder)
{
    QStringList order;
    for (QObject *child : form->clientArea()->widget()->children())
        if (child->isWidgetType())
            order << child->objectName();
    EXPECT_EQ(order, QStringList({u"Label1"_s, u"Button1"_s, u"StringGrid1"_s, u"BitBtn1"_s}));
    EXPECT_EQ(form->Label1->text(),
              u" Anzahl der Kombinationsm\u00F6glichkeiten f\u00FCr die Kubolan k bei n W\u00FCrfeln"_s);
    EXPECT_EQ(form->Button1->text(), u"Tabelle erzeugen"_s);
    EXPECT_EQ(form->BitBtn1->text(), u"&Schlie\u00DFen"_s);
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    EXPECT_FALSE(form->BitBtn1->isDefault());
    EXPECT_FALSE(form->BitBtn1->autoDefault());
    EXPECT_EQ(grid().colCount(), 12);
    EXPECT_EQ(grid().rowCount(), 67);
    EXPECT_EQ(grid().fixedRows(), 1);
}

TEST_F(MainWindow, FontsAreTheMappedSansFaceAndEveryCaptionFits)
{
    EXPECT_EQ(QFontInfo(form->font()).family(), u"Liberation Sans"_s);
    EXPECT_EQ(QFontInfo(form->Label1->font()).family(), u"Liberation Sans"_s);
    const QLabel &label = *form->Label1;
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
    EXPECT_LE(label.fontMetrics().height(), label.height());
    for (const QPushButton *button :
         {static_cast<QPushButton *>(form->Button1), static_cast<QPushButton *>(form->BitBtn1)}) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
        EXPECT_LE(button->sizeHint().height(), button->height()) << button->objectName().toStdString();
    }
    for (int col = 0; col < 12; ++col)
        EXPECT_LE(grid().fontMetrics().horizontalAdvance(grid().cell(col, 0)) + 2, grid().defaultColWidth()) << col;
}

TEST_F(MainWindow, ShowsOnlyTheHeadingRowAfterStart)
{
    EXPECT_EQ(differences(grid(), expectedAfterCreation()), "");
}

TEST_F(MainWindow, FocusStartsOnTheButtonAndTabWalksTheControls)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    const QWidget *order[] = {form->StringGrid1, form->BitBtn1, form->Button1};
    for (const QWidget *next : order) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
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

// However little of the window the screen holds, as opened, maximized or shrunk by hand, the
// window stays inside the screen's free area, and keys, the wheel and the scroll bars bring the
// last count wholly onto the screen.
class LastCell : public MainWindow, public ::testing::WithParamInterface<std::tuple<const char *, const char *>>
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        const std::string window = std::get<0>(GetParam());
        const QRect area = form->screen()->availableGeometry();
        if (window == "maximized") {
            form->showMaximized();
            // Read from the client area: right after maximizing, Qt can still hold the frame's old margins.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return form->geometry().width() == area.width() && area.contains(form->geometry()); }, 2000))
                << "the window manager did not maximize the window; " << where();
        } else if (window == "shrunk") {
            const QSize half = area.size() / 2;
            form->resize(half);
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == half; }, 2000)) << "the window kept its size";
        }
        // The client area shows or hides its scroll bars on the turn after its size changed.
        const auto settled = [](const QScrollBar &bar) { return bar.isVisible() == (bar.maximum() > 0); };
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return settled(*client().horizontalScrollBar()) && settled(*client().verticalScrollBar()); }, 2000))
            << where();
    }

    QScrollArea &client() const { return *form->clientArea(); }

    // Where on the screen the client area shows a rectangle of a control, and where the grid's
    // view shows through it.
    QRect onScreen(const QWidget *control, const QRect &rect) const
    {
        const QRect seen = form->screen()->availableGeometry()
            & QRect(client().viewport()->mapToGlobal(QPoint()), client().viewport()->size());
        return seen & QRect(control->mapToGlobal(rect.topLeft()), rect.size());
    }
    QRect gridInView() const { return onScreen(grid().viewport(), grid().viewport()->rect()); }

    bool lastCellShowsWhole() const
    {
        const QRect cell = grid().cellRect(11, 66);
        return gridInView().contains(QRect(grid().mapToGlobal(cell.topLeft()), cell.size()));
    }

    // Notches of a real wheel with the mouse at a point of the client area: "down", or "right"
    // with the wheel tilted.
    void turnTheWheel(QPoint at, const std::string &direction, int notches) const
    {
        // The window system counts in device pixels, from the one screen's origin.
        const QPoint global = (QPointF(client().viewport()->mapToGlobal(at)) * form->devicePixelRatio()).toPoint();
        ASSERT_TRUE(sendWheelNotches(global, direction == "right", notches));
    }

    static bool atTheEnd(const QScrollBar &bar) { return bar.value() == bar.maximum(); }

    std::string where() const
    {
        const auto text = [](const QRect &r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
                + std::to_string(r.height());
        };
        const auto bar = [](const QScrollBar &b) {
            return std::to_string(b.value()) + "/" + std::to_string(b.maximum()) + (b.isVisible() ? "" : " hidden");
        };
        const QRect cell = grid().cellRect(11, 66);
        return "window " + text(form->frameGeometry()) + " around " + text(form->geometry()) + ", grid in view "
            + text(gridInView()) + ", last cell " + text(QRect(grid().mapToGlobal(cell.topLeft()), cell.size()))
            + "; scroll bars: grid " + bar(*grid().verticalScrollBar()) + ", form "
            + bar(*client().horizontalScrollBar()) + " across, " + bar(*client().verticalScrollBar()) + " down";
    }
};

TEST_P(LastCell, ComesWhollyOntoTheScreen)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const std::string by = std::get<1>(GetParam());
    if (by == "keys") {
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &grid());
        press(Qt::Key_End, Qt::ControlModifier);
    } else if (by == "wheel") {
        // Down over the grid until it is at its end, then over the form's free strip below the
        // close button: down and, with the wheel tilted, across.
        QScrollBar &down = *client().verticalScrollBar();
        QScrollBar &across = *client().horizontalScrollBar();
        const QPoint overTheGrid = client().viewport()->mapFromGlobal(gridInView().center());
        turnTheWheel(overTheGrid, "down", 30);
        EXPECT_TRUE(QTest::qWaitFor([&] { return atTheEnd(*grid().verticalScrollBar()); }, 2000)) << where();
        const QPoint free(form->BitBtn1->mapTo(client().viewport(), form->BitBtn1->rect().center()).x(),
                          client().viewport()->height() - 10);
        turnTheWheel(free, "down", 40);
        turnTheWheel(free, "right", 40);
        EXPECT_TRUE(QTest::qWaitFor([&] { return atTheEnd(down) && atTheEnd(across); }, 2000)) << where();
    } else {
        // Across to the grid's own bar, down the grid, then down the form.
        if (client().horizontalScrollBar()->isVisible())
            dragTheThumbToTheEnd(*client().horizontalScrollBar());
        QScrollBar &gridBar = *grid().verticalScrollBar();
        const QRect thumb = thumbOf(gridBar);
        const QRect thumbInView = onScreen(&gridBar, thumb);
        ASSERT_FALSE(thumbInView.isEmpty()) << "the grid's scroll bar is out of reach; " << where();
        dragTheThumbToTheEnd(gridBar, gridBar.mapFromGlobal(thumbInView.center()));
        if (client().verticalScrollBar()->isVisible())
            dragTheThumbToTheEnd(*client().verticalScrollBar());
    }
    EXPECT_TRUE(lastCellShowsWhole()) << where();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->geometry())) << where();
}

INSTANTIATE_TEST_SUITE_P(OpenedMaximizedAndShrunk, LastCell,
                         ::testing::Combine(::testing::Values("opened", "maximized", "shrunk"),
                                            ::testing::Values("keys", "wheel", "bars")),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param)) + "_by_" + std::get<1>(info.param);
                         });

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

// The grid as the window painted it step by step, while the current cell moved by keys and
// clicks, the rows scrolled and the window was resized, is the grid as it paints it whole:
// nothing of an old focus frame stays behind, and nothing is drawn at another scale.
TEST_F(MainWindow, StepByStepPaintingLeavesNothingBehind)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    press(Qt::Key_Tab);
    // Each step is painted before the next, as a person's keys and clicks are.
    class PaintCount : public QObject
    {
    public:
        int paints = 0;
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    grid().viewport()->installEventFilter(&count);
    const QSize opened = form->frameGeometry().size();
    const auto resizeSmallerAndBack = [&] {
        resizeByTheWindowSystem(opened - QSize(101, 77));
        resizeByTheWindowSystem(opened);
    };
    const std::function<void()> steps[] = {
        [&] { press(Qt::Key_Down); },  [&] { press(Qt::Key_Down); },
        [&] { press(Qt::Key_Down); },  [&] { press(Qt::Key_Right); },
        [&] { press(Qt::Key_Right); }, [&] { press(Qt::Key_Up); },
        [&] { clickCell(5, 9); },      [&] { press(Qt::Key_Left); },
        [&] { press(Qt::Key_Down); },  [&] { turnTheWheelOverTheGrid(-2); },
        resizeSmallerAndBack,          [&] { press(Qt::Key_Up); },
    };
    for (const auto &step : steps) {
        const int before = count.paints;
        step();
        ASSERT_TRUE(QTest::qWaitFor([&] { return count.paints > before; }, 2000));
    }
    const QRect gridPixels = devicePixels(QRect(inForm(&grid(), {}), grid().size()));
    const QImage stepByStep = deviceScreenshot().copy(gridPixels);
    const int before = count.paints;
    grid().viewport()->update();
    grid().horizontalHeader()->viewport()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count.paints > before; }, 2000));
    const QImage whole = deviceScreenshot().copy(gridPixels);
    ASSERT_EQ(stepByStep.size(), whole.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (stepByStep.pixel(x, y) != whole.pixel(x, y) && differing++ == 0)
                first = {x, y};
    EXPECT_EQ(differing, 0) << "first at device pixel " << first.x() << "," << first.y() << " of the grid";
}

// Runs of one colour along a line of device pixels: each colour with how many pixels it covers.
struct ColorRun {
    QRgb color;
    int length;
};
std::vector<ColorRun> runsAlong(const QImage &shot, QPoint from, QPoint step, int count)
{
    std::vector<ColorRun> runs;
    for (int i = 0; i < count; ++i) {
        const QRgb color = shot.pixel(from + i * step) | 0xff000000;
        if (runs.empty() || runs.back().color != color)
            runs.push_back({color, 0});
        ++runs.back().length;
    }
    return runs;
}

std::string describe(const std::vector<ColorRun> &runs)
{
    std::string text;
    for (const ColorRun &run : runs)
        text += QColor(run.color).name().toStdString() + " x" + std::to_string(run.length) + " ";
    return text;
}

// Lines are one device pixel wide at any device pixel ratio, one cell pitch apart as
// nearly as whole device pixels allow, with nothing between the heading and the rows.
TEST_F(MainWindow, GridLinesAreOneDevicePixelAndEvenlySpaced)
{
    // As the window opened, once the window system resized it to a size that is no whole number of
    // device pixels at fractional ratios, and once it resized it back.
    const auto expectOneDevicePixelLines = [&] {
        const QImage shot = deviceScreenshot();
        const qreal ratio = form->devicePixelRatio();
        // The window system shows the window's own pixels, neither cut nor resampled.
        EXPECT_EQ(shot.width(), qRound(form->width() * ratio));
        EXPECT_EQ(shot.height(), qRound(form->height() * ratio));
        const QRgb yellow = qRgb(255, 255, 0);
        const QRgb base = grid().palette().color(QPalette::Base).rgb();
        const QRgb headingLine = grid().palette().color(QPalette::Dark).rgb();
        QStyleOptionViewItem option;
        option.initFrom(&grid());
        const QRgb bodyLine =
            static_cast<QRgb>(grid().style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid())) | 0xff000000;
        const auto device = [&](QPoint logical) {
            return (QPointF(grid().mapTo(form.get(), logical)) * ratio).toPoint();
        };
        const auto pitches = [&](int logical) {
            return std::vector<int>{int(std::floor(logical * ratio)), int(std::ceil(logical * ratio))};
        };
        const auto isOneOf = [](int value, const std::vector<int> &allowed) {
            return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
        };
        // From run FROM on: cells of the grid's colour, each closed by a one-pixel line one pitch
        // after the line before; the cell at FROM is measured only where a line comes before it.
        const auto expectCellsAndLines = [&](const std::vector<ColorRun> &runs, size_t from, int pitch) {
            for (size_t i = from; i + 1 < runs.size(); i += 2) {
                EXPECT_EQ(runs[i].color, base) << i;
                EXPECT_EQ(runs[i + 1].color, bodyLine) << i + 1;
                EXPECT_EQ(runs[i + 1].length, 1) << i + 1;
                if (i > 0) {
                    EXPECT_TRUE(isOneOf(runs[i].length + 1, pitches(pitch))) << i;
                }
            }
        };

        // Down column 6, clear of its heading's text, from the heading's top to the view's bottom.
        const QRect heading = grid().cellRect(6, 0);
        const QPoint top = device({heading.right() - 3, heading.top()});
        const int bottom = device({0, grid().viewport()->geometry().bottom()}).y();
        std::vector<ColorRun> runs = runsAlong(shot, top, {0, 1}, bottom - top.y());
        SCOPED_TRACE(describe(runs));
        ASSERT_GE(runs.size(), 8u);
        EXPECT_EQ(runs[0].color, yellow);
        EXPECT_TRUE(isOneOf(runs[0].length + 1, pitches(heading.height())));
        EXPECT_EQ(runs[1].color, headingLine);
        EXPECT_EQ(runs[1].length, 1);
        expectCellsAndLines(runs, 2, grid().cellRect(6, 1).height());

        // Along row 3, across every column.
        const QRect first = grid().cellRect(0, 3);
        const QPoint left = device({first.left(), first.center().y()});
        const int right = device({grid().cellRect(11, 3).right() + 1, 0}).x();
        runs = runsAlong(shot, left, {1, 0}, right - left.x());
        SCOPED_TRACE(describe(runs));
        ASSERT_EQ(runs.size(), 24u);
        expectCellsAndLines(runs, 0, first.width());
    };
    {
        SCOPED_TRACE("as opened");
        expectOneDevicePixelLines();
    }
    const QSize opened = form->frameGeometry().size();
    // Still larger than the controls, whose lines all show.
    resizeByTheWindowSystem(opened - QSize(5, 3));
    {
        SCOPED_TRACE("resized smaller");
        expectOneDevicePixelLines();
    }
    resizeByTheWindowSystem(opened);
    SCOPED_TRACE("resized back");
    expectOneDevicePixelLines();
}

// The same window under the desktop's light palette and under a dark one.
class OnThePalette : public MainWindow, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        if (dark())
            QApplication::setPalette(darkPalette());
        // Each run must find the palette it is for before it reads the screen.
        const int baseGray = qGray(QApplication::palette().color(QPalette::Base).rgb());
        if (dark())
            ASSERT_LT(baseGray, 80);
        else
            ASSERT_GT(baseGray, 200);
        MainWindow::SetUp();
    }

    void TearDown() override
    {
        form.reset();
        QApplication::setPalette(saved);
    }

    bool dark() const { return std::string(GetParam()) == "dark"; }

    static QPalette darkPalette()
    {
        QPalette palette(QColor(53, 53, 53));
        palette.setColor(QPalette::WindowText, QColor(238, 238, 238));
        palette.setColor(QPalette::Base, QColor(30, 30, 30));
        palette.setColor(QPalette::Text, QColor(238, 238, 238));
        palette.setColor(QPalette::ButtonText, QColor(238, 238, 238));
        palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        return palette;
    }

    // Pixels of a rectangle of the form that contrast with a colour by at least a ratio.
    static int contrasting(const QImage &shot, const QRect &area, const QColor &against, double ratio)
    {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                count += Contrast::ratio(shot.pixelColor(x, y), against) >= ratio;
        return count;
    }

    QRect cellInForm(int col, int row) const
    {
        return grid().cellRect(col, row).adjusted(0, 0, -1, -1).translated(grid().mapTo(form.get(), QPoint()));
    }

    QPalette saved;
};

TEST_P(OnThePalette, HeadingsAreReadableOnTheirYellow)
{
    const QImage shot = screenshot();
    const QColor yellow(255, 255, 0);
    for (int col : {0, 1, 11}) {
        const QRect heading = cellInForm(col, 0);
        EXPECT_EQ(shot.pixelColor(heading.topRight() + QPoint(-3, 3)), yellow) << col;
        EXPECT_GT(contrasting(shot, heading, yellow, Contrast::readableRatio), 20) << col;
    }
}

TEST_P(OnThePalette, HeadingShowsTheGridsColourBeyondTheLastColumn)
{
    const QImage shot = screenshot();
    const QRect last = grid().cellRect(11, 0);
    const QWidget &header = *grid().horizontalHeader();
    ASSERT_LT(last.right() + 1, header.geometry().right()) << "no strip beyond the last column";
    const QPoint strip(last.right() + 2, last.center().y());
    EXPECT_EQ(shot.pixelColor(grid().mapTo(form.get(), strip)), grid().palette().color(QPalette::Base));
}

TEST_F(MainWindow, HeadingShowsTheGridsColourBeyondTheLastColumnOnTheLeftFromRightToLeft)
{
    grid().setLayoutDirection(Qt::RightToLeft);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid().cellRect(11, 0).left() < grid().cellRect(0, 0).left(); }, 2000))
        << "the columns are not laid out from right to left";
    const QImage shot = screenshot();
    const QRect last = grid().cellRect(11, 0);
    const QRect first = grid().cellRect(0, 0);
    ASSERT_GT(last.left(), grid().horizontalHeader()->geometry().left()) << "no strip beyond the last column";
    const int y = last.center().y();
    EXPECT_EQ(shot.pixelColor(grid().mapTo(form.get(), QPoint(last.left() - 2, y))),
              grid().palette().color(QPalette::Base));
    EXPECT_EQ(shot.pixelColor(grid().mapTo(form.get(), QPoint(first.right() - 4, y))), QColor(255, 255, 0))
        << "the first column's heading is painted over";
}

TEST_P(OnThePalette, CountsAreReadableOnTheCells)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage shot = screenshot();
    const QColor base = grid().palette().color(QPalette::Base);
    const QRect empty = cellInForm(5, 3);
    const QRect count = cellInForm(4, 14);
    EXPECT_EQ(shot.pixelColor(empty.center()), base);
    EXPECT_EQ(shot.pixelColor(count.topRight() + QPoint(-3, 3)), base);
    EXPECT_EQ(contrasting(shot, empty, base, 1.5), 0);
    EXPECT_GT(contrasting(shot, count, base, Contrast::readableRatio), 20);
}

TEST_P(OnThePalette, LabelKeepsItsBlueCaptionOnYellow)
{
    const QImage shot = screenshot();
    const QLabel &label = *form->Label1;
    const QRect area(inForm(&label, {}), label.size());
    // The caption ends well before the label does; its last pixels are background.
    EXPECT_EQ(shot.pixelColor(inForm(&label, {label.width() - 3, label.height() / 2})), QColor(255, 255, 0));
    int bluePixels = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = shot.pixelColor(x, y);
            bluePixels += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    EXPECT_GT(bluePixels, 100);
}

TEST_P(OnThePalette, CurrentCellIsHighlightedWithoutFocusAndFramedWithIt)
{
    const QColor base = grid().palette().color(QPalette::Base);
    const QColor highlight = grid().palette().color(QPalette::Active, QPalette::Highlight);
    const QRect current = cellInForm(0, 1);
    ASSERT_NE(QApplication::focusWidget(), &grid());
    EXPECT_EQ(screenshot().pixelColor(current.topRight() + QPoint(-3, 3)), highlight);

    grid().setFocus();
    // Read in device pixels, whose every other one along the cell's edges the focus frame dots.
    const QImage focused = deviceScreenshot();
    const QRect device = devicePixels(current);
    EXPECT_EQ(focused.pixelColor(device.center() + QPoint(device.width() / 4, 0)), base);
    const QRect edge(device.left(), device.top(), device.width(), qCeil(2 * form->devicePixelRatio()));
    EXPECT_GT(contrasting(focused, edge, base, 1.5), device.width() / 3);
}

// The focused push button shows its focus from the start, before any key moved it, and so
// does the close button once it has the focus.
TEST_P(OnThePalette, FocusedButtonsShowTheirFocus)
{
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    const auto look = [&](const QWidget *button) {
        return deviceScreenshot().copy(devicePixels(QRect(inForm(button, {}), button->size())));
    };
    const QImage focusedAtStart = look(form->Button1);
    const QImage closeWithout = look(form->BitBtn1);
    clickCell(2, 3);
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    EXPECT_NE(look(form->Button1), focusedAtStart);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtn1);
    EXPECT_NE(look(form->BitBtn1), closeWithout);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, OnThePalette, ::testing::Values("light", "dark"));

TEST(Label, DrawsOnItsOwnColourInReadableInk)
{
    struct Case {
        const char *what;
        QColor systemInk;
        QColor color;
        QColor fontColor;
        QColor ink;
    };
    const QColor yellow(255, 255, 0);
    const QColor navy(0, 0, 128);
    const QColor nearWhite(238, 238, 238);
    const Case cases[] = {
        {"no colour of its own: the system's ink", nearWhite, {}, {}, nearWhite},
        {"the system's ink where readable", navy, yellow, {}, navy},
        {"black on yellow for a light ink", nearWhite, yellow, {}, Qt::black},
        {"white on navy for a dark ink", Qt::black, navy, {}, Qt::white},
        {"its own font colour as it is", nearWhite, yellow, Qt::blue, Qt::blue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget face;
        QPalette palette = face.palette();
        palette.setColor(QPalette::WindowText, c.systemInk);
        face.setPalette(palette);
        TLabel label(&face);
        if (c.color.isValid())
            label.setColor(c.color);
        if (c.fontColor.isValid())
            label.setFontColor(c.fontColor);
        EXPECT_EQ(label.ink(), c.ink);
    }
}

// A label draws its own caption, laid out as QLabel lays it out with every setting a description can give.
TEST(Label, LaysOutItsCaptionAsQLabelDoes)
{
    struct Case {
        const char *what;
        std::function<void(QLabel &)> set;
        std::function<void(TLabel &)> own = {};
    };
    const Case cases[] = {
        {"plain", [](QLabel &) {}},
        {"a frame",
         [](QLabel &l) {
             l.setFrameStyle(QFrame::Box | QFrame::Plain);
             l.setLineWidth(2);
         }},
        {"a sunken panel", [](QLabel &l) { l.setFrameStyle(QFrame::Panel | QFrame::Sunken); }},
        {"a margin", [](QLabel &l) { l.setMargin(7); }},
        {"an indent", [](QLabel &l) { l.setIndent(15); }},
        {"a frame, a margin and an indent",
         [](QLabel &l) {
             l.setFrameStyle(QFrame::Box | QFrame::Plain);
             l.setMargin(3);
             l.setIndent(9);
         }},
        {"word wrap", [](QLabel &l) { l.setWordWrap(true); }},
        {"disabled", [](QLabel &l) { l.setEnabled(false); }},
        {"disabled, with a font colour of its own", [](QLabel &l) { l.setEnabled(false); },
         [](TLabel &l) { l.setFontColor(Qt::blue); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget face;
        TLabel label(&face);
        QLabel expected(&face);
        for (QLabel *each : {static_cast<QLabel *>(&label), &expected}) {
            each->setTextFormat(Qt::PlainText);
            each->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            each->setText(u" Anzahl der Kombinationsm\u00F6glichkeiten f\u00FCr die Kubolan k bei n W\u00FCrfeln"_s);
            each->setGeometry(0, 0, 240, 60);
            c.set(*each);
        }
        if (c.own)
            c.own(label);
        EXPECT_TRUE(label.grab().toImage() == expected.grab().toImage());
    }
}

TEST_F(MainWindow, AssistiveTechnologyReadsEveryCellAndHeading)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid());
    ASSERT_NE(view, nullptr);
    QAccessibleTableInterface *table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 12);
    EXPECT_EQ(table->rowCount(), 66);
    const MemoryGrid expected = expectedAfterGenerate();
    for (int col = 0; col < 12; ++col)
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_EQ(table->cellAt(row, col)->text(QAccessible::Name), expected.cell(col, grid().gridRow(row)))
                << col << "," << grid().gridRow(row);
    EXPECT_EQ(table->columnDescription(0), u" Summe k"_s);
    EXPECT_EQ(table->columnDescription(11), u" 11 W\u00FCrfel"_s);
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

TEST(FormDescription, ThatDoesNotFitItsFormFailsNamingWhy)
{
    ComponentRegistry::instance().add<TUnsignalledButton>();
    struct Case {
        const char *what;
        std::function<void()> create;
        const char *message;
    };
    const Case cases[] = {
        {"a missing handler", [] { TForm::create<TMisspeltHandlerForm>(); },
         "TMisspeltHandlerForm: Button1.OnClick names the handler Button1Klick, which TMisspeltHandlerForm does not "
         "have"},
        {"a missing control", [] { TForm::create<TMissingControlForm>(); },
         "TMissingControlForm: field Button2 has no control in :/forms/TMissingControlForm.ui"},
        {"no description", [] { TForm::create<TUndescribedForm>(); },
         "TUndescribedForm: no form description :/forms/TUndescribedForm.ui"},
        {"a misspelt class", [] { TForm::create<TMisspeltClassForm>(); },
         "TMisspeltClassForm: cannot load :/forms/TMisspeltClassForm.ui: Button1 has the unknown class TButon"},
        {"a class that is no component", [] { TForm::create<TForeignClassForm>(); },
         "TForeignClassForm: cannot load :/forms/TForeignClassForm.ui: Edit1 has the unknown class TEdit"},
        {"a misspelt event", [] { TForm::create<TMisspeltEventForm>(); },
         "TMisspeltEventForm: cannot load :/forms/TMisspeltEventForm.ui: Button1.OnClik is no property of TButton"},
        {"a misspelt setting", [] { TForm::create<TMisspeltSettingForm>(); },
         "TMisspeltSettingForm: cannot load :/forms/TMisspeltSettingForm.ui: StringGrid1.DefaultRowHieght is no "
         "property of TStringGrid"},
        {"a misspelt property of the form", [] { TForm::create<TMisspeltCaptionForm>(); },
         "TMisspeltCaptionForm: cannot load :/forms/TMisspeltCaptionForm.ui: Form1.Captoin is no property of "
         "TMisspeltCaptionForm"},
        {"an unknown enumerator", [] { TForm::create<TUnknownEnumeratorForm>(); },
         "TUnknownEnumeratorForm: cannot load :/forms/TUnknownEnumeratorForm.ui: BitBtn1.Kind has the value "
         "TBitBtn::bkClos, which TBitBtn::Kind does not have"},
        {"a misspelt option", [] { TForm::create<TUnknownOptionForm>(); },
         "TUnknownOptionForm: cannot load :/forms/TUnknownOptionForm.ui: StringGrid1.Options has the value "
         "TStringGrid::goHorzLines, which TStringGrid::GridOption does not have"},
        {"an option the grid does not have", [] { TForm::create<TRowSelectForm>(); },
         "TRowSelectForm: cannot load :/forms/TRowSelectForm.ui: StringGrid1.Options has the value "
         "TStringGrid::goRowSelect, which TStringGrid::GridOption does not have"},
        {"a misspelt colour name", [] { TForm::create<TUnknownColourForm>(); },
         "TUnknownColourForm: cannot load :/forms/TUnknownColourForm.ui: StringGrid1.FixedColor has the colour yelow, "
         "which is none"},
        {"a layout", [] { TForm::create<TLayoutForm>(); },
         "TLayoutForm: cannot load :/forms/TLayoutForm.ui: Form1 has the element <layout>, which forms do not support"},
        {"an action", [] { TForm::create<TActionForm>(); },
         "TActionForm: cannot load :/forms/TActionForm.ui: Form1 has the element <action>, which forms do not support"},
        {"a custom widget that is no component", [] { TForm::create<TForeignCustomWidgetForm>(); },
         "TForeignCustomWidgetForm: cannot load :/forms/TForeignCustomWidgetForm.ui: the custom widget QwtPlot is "
         "neither the form nor a component"},
        {"a fixed column", [] { TForm::create<TFixedColumnForm>(); },
         "TFixedColumnForm: cannot load :/forms/TFixedColumnForm.ui: StringGrid1.FixedCols is 1, where TStringGrid "
         "takes 0 only"},
        {"two fixed rows", [] { TForm::create<TTwoFixedRowsForm>(); },
         "TTwoFixedRowsForm: cannot load :/forms/TTwoFixedRowsForm.ui: StringGrid1.FixedRows is 2, where TStringGrid "
         "takes 0 to 1"},
        {"a picture on a label", [] { TForm::create<TLabelPictureForm>(); },
         "TLabelPictureForm: cannot load :/forms/TLabelPictureForm.ui: Label1.pixmap is a property that TLabel does "
         "not take from a description"},
        {"a control inside another", [] { TForm::create<TNestedControlForm>(); },
         "TNestedControlForm: cannot load :/forms/TNestedControlForm.ui: Label1 holds the control Button1, where "
         "controls sit on the form alone"},
        {"an event whose signal its class lacks", [] { TForm::create<TUnsignalledEventForm>(); },
         "TUnsignalledEventForm: Button1.OnPress is raised by the signal pressHandled(), which TUnsignalledButton "
         "does not have"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.create();
            ADD_FAILURE() << "the form was created";
        } catch (const FormError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FormDescription, InPointsScalesAsInPixels)
{
    const auto inPixels = TForm::create<TForm1>();
    const auto inPoints = TForm::create<TPointSizeForm>();
    EXPECT_EQ(QFontInfo(inPoints->font()).pixelSize(), QFontInfo(inPixels->font()).pixelSize());
    EXPECT_EQ(QFontInfo(inPoints->Label1->font()).pixelSize(), QFontInfo(inPixels->Label1->font()).pixelSize());
    EXPECT_EQ(inPoints->Label1->geometry(), screenScale(*inPoints).apply(QRect(20, 16, 300, 20)));
}

#ifdef Q_OS_LINUX
TEST(FormDescription, LoadsNoQtDesignerPlugin)
{
    QStringList plugins;
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths)
        plugins += QDir(path + u"/designer"_s).entryList(QDir::Files);
    ASSERT_FALSE(plugins.isEmpty()) << "no Qt Designer plugin on the library paths to leave alone";

    const auto form = TForm::create<TForm1>();
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const QString &plugin : plugins)
        EXPECT_FALSE(mapped.contains("/designer/" + plugin.toUtf8())) << plugin.toStdString();
    EXPECT_EQ(QCoreApplication::libraryPaths(), libraryPaths);
}
#endif

TEST(FontHeight, IsReadAndGivenAsDescriptionsStoreIt)
{
    struct Read {
        const char *what;
        int pixelSize;
        int pointSize;
        int pixelsPerInch;
        int height;
    };
    const Read reads[] = {
        {"11 pixels", 11, 0, 96, -11},           {"11 pixels on any screen", 11, 0, 144, -11},
        {"8 points at 96 dpi", 0, 8, 96, -11},   {"8 points at 144 dpi", 0, 8, 144, -16},
        {"12 points at 96 dpi", 0, 12, 96, -16},
    };
    for (const auto &r : reads) {
        QFont font(u"MS Sans Serif"_s);
        if (r.pixelSize > 0)
            font.setPixelSize(r.pixelSize);
        else
            font.setPointSize(r.pointSize);
        EXPECT_EQ(FontHeight::of(font, r.pixelsPerInch), r.height) << r.what;
    }

    QFont eleven(u"MS Sans Serif"_s);
    eleven.setPixelSize(11);
    struct Given {
        const char *what;
        int height;
        int pixelSize;
    };
    const Given givens[] = {
        {"a character height", -16, 16},
        {"the cell height of an 11-pixel font", QFontMetrics(eleven).height(), 11},
        {"no height", 0, 11},
    };
    for (const auto &g : givens) {
        QWidget widget;
        widget.setFont(eleven);
        FontHeight::apply(&widget, g.height);
        EXPECT_EQ(widget.font().pixelSize(), g.pixelSize) << g.what;
    }
}

TEST(CloseButton, RunsItsHandlerOnceItsFormHasClosedAndKeepsACaptionOfItsOwn)
{
    const auto form = TForm::create<TCloseButtonForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->BitBtn1->text(), u"&Fertig"_s);
    EXPECT_EQ(form->BitBtn2->text(), u"&Schlie\u00DFen"_s);
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(form->visibleAtClicks, QList<bool>{false});
    EXPECT_FALSE(form->isVisible());
}
