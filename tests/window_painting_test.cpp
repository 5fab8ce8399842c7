// Painting: what the window system shows step by step, the grid's lines at any device pixel
// ratio, and the colours under a light and a dark palette.

#include "mainwindow.h"

#include "celllines.h"
#include "contrast.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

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
    const auto [differing, first] = pixelDifference(stepByStep, whole);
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
    EXPECT_EQ(shot.pixelColor(grid().mapTo(form.get(), strip)), wholeColor(grid().palette().color(QPalette::Base)));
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
              wholeColor(grid().palette().color(QPalette::Base)));
    EXPECT_EQ(shot.pixelColor(grid().mapTo(form.get(), QPoint(first.right() - 4, y))), QColor(255, 255, 0))
        << "the first column's heading is painted over";
}

TEST_P(OnThePalette, CountsAreReadableOnTheCells)
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QImage shot = screenshot();
    const QColor base = wholeColor(grid().palette().color(QPalette::Base));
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
    const QColor base = wholeColor(grid().palette().color(QPalette::Base));
    const QColor highlight = wholeColor(grid().palette().color(QPalette::Active, QPalette::Highlight));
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
        // The system's ink as it changes afterwards, and the label's then.
        QColor laterSystemInk = {};
        QColor laterInk = {};
    };
    const QColor yellow(255, 255, 0);
    const QColor navy(0, 0, 128);
    const QColor nearWhite(238, 238, 238);
    const Case cases[] = {
        {"no colour of its own: the system's ink", nearWhite, {}, {}, nearWhite, navy, navy},
        {"the system's ink where readable", navy, yellow, {}, navy},
        {"black on yellow for a light ink", nearWhite, yellow, {}, Qt::black, navy, navy},
        {"white on navy for a dark ink", Qt::black, navy, {}, Qt::white, nearWhite, nearWhite},
        {"its own font colour as it is", nearWhite, yellow, Qt::blue, Qt::blue, Qt::black, Qt::blue},
    };
    const auto giveInk = [](QWidget &widget, const QColor &ink) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, ink);
        widget.setPalette(palette);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget face;
        giveInk(face, c.systemInk);
        TLabel label(&face);
        if (c.color.isValid())
            label.setColor(c.color);
        if (c.fontColor.isValid())
            label.setFontColor(c.fontColor);
        EXPECT_EQ(label.ink(), c.ink);
        if (c.laterSystemInk.isValid()) {
            giveInk(face, c.laterSystemInk);
            EXPECT_EQ(label.ink(), c.laterInk) << "once the system's ink has changed";
        }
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
