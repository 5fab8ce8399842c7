// The window's place, size and reach: where it opens, how its controls and fonts follow the
// screen, and how far keys, the wheel and the scroll bars bring the last count on a small screen.

#include "mainwindow.h"

#include "runexpectations.h"
#include "testforms.h"

#include <QFontInfo>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

TEST_F(MainWindow, OpensAtItsPlaceWithItsSizeAndCaption)
{
    // A run on a small screen names the available area it set up and the place the window must move to.
    const QRect area = form->screen()->availableGeometry();
    if (const auto expectedArea = RunExpectations::rect("area")) {
        ASSERT_EQ(area, *expectedArea);
    }
    const QPoint place = RunExpectations::point("place").value_or(storedPlace);
    const QSize storedSize = runLayout().outer;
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
    const Layout &layout = runLayout();
    for (const QWidget *control : form->controls())
        EXPECT_EQ(control->geometry(), layout.place(control->objectName())) << control->objectName().toStdString();
    EXPECT_EQ(form->font().pixelSize(), layout.fontPixels);
    EXPECT_EQ(form->Label1->font().pixelSize(), layout.labelFontPixels);
    EXPECT_EQ(grid().defaultColWidth(), layout.colWidth);
    EXPECT_EQ(grid().defaultRowHeight(), layout.rowHeight);
    // Qt scales only by a factor the user gives it, never on top of the form's own scaling.
    EXPECT_EQ(form->devicePixelRatio(), form->screen()->devicePixelRatio());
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

// A form stored at a place on a second screen opens on that screen, scaled for it, and moves only
// as far as it must to lie within that screen's free area, not the first one's. The run names
// how many screens it set up and where the second one is; runs on one screen leave it out.
TEST(Screens, FormStoredOnTheSecondOpensWithinItsFreeArea)
{
    if (RunExpectations::value("screens").isEmpty())
        GTEST_SKIP() << "this run has one screen";
    ASSERT_EQ(QString::number(QGuiApplication::screens().size()), RunExpectations::value("screens"));
    const std::optional<QRect> second = RunExpectations::rect("second");
    ASSERT_TRUE(second.has_value()) << "say where the second screen is, with --expect second=X,Y,W,H";
    QScreen *const atPlace = QGuiApplication::screenAt({2500, 600});
    ASSERT_NE(atPlace, nullptr);
    ASSERT_NE(atPlace, QGuiApplication::primaryScreen());
    ASSERT_EQ(atPlace->geometry(), *second);

    const auto form = TForm::create<TSecondScreenForm>(standardComponents());
    form->show();
    ASSERT_TRUE(exposedInTime(form.get()));
    EXPECT_EQ(form->screen()->name().toStdString(), atPlace->name().toStdString());
    const QRect area = atPlace->availableGeometry();
    // Stored at 2500, 600 with an outer size of 800 x 500, it reaches past the right and the bottom edge.
    const auto placed = [&] {
        const QRect frame = form->frameGeometry();
        return frame.size() == QSize(800, 500) && frame.right() == area.right() && frame.bottom() == area.bottom();
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 2000))
        << "the frame is at " << form->frameGeometry().x() << ", " << form->frameGeometry().y() << " with size "
        << form->frameGeometry().width() << " x " << form->frameGeometry().height() << "; the free area is " << area.x()
        << ", " << area.y() << ", " << area.width() << " x " << area.height();
    EXPECT_EQ(form->Button1->geometry(), runLayout().button);
}
