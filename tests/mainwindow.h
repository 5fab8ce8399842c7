#pragma once

#include "compositor.h"
#include "runexpectations.h"
#include "shownform.h"
#include "Unit1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

// What the window tests share: the places and sizes the window takes, real wheel notches, and
// the fixture of a fresh main window with the ways a user reaches it.

// The window's place on the screen, as its description stores it.
inline const QPoint storedPlace(267, 117);

// The sizes and places the window shows, in the form's own pixels, for the pixels per inch it
// follows: those of its description at 96, and at 144, where its 8-point font is 17 pixels high
// and 19 pixels in all, each edge at 19/13 of its place for a text height of 13, rounded. Qt's
// own scale factors leave the form at 96 and scale it themselves.
struct Layout {
    int dpi;
    QSize outer;
    QRect label;
    QRect button;
    QRect grid;
    QRect closeButton;
    int fontPixels;
    int labelFontPixels;
    int colWidth;
    int rowHeight;
    // The label of the form whose description gives its fonts in points.
    QRect pointSizeLabel;

    QRect place(QStringView control) const
    {
        return control == u"Label1"     ? label
            : control == u"Button1"     ? button
            : control == u"StringGrid1" ? grid
                                        : closeButton;
    }
};
inline const Layout layouts[] = {
    {96,
     {1142, 890},
     {224, 16, 537, 20},
     {24, 16, 105, 49},
     {152, 40, 753, 809},
     {32, 144, 89, 49},
     11,
     16,
     60,
     18,
     {20, 16, 300, 20}},
    {144,
     {1669, 1301},
     {327, 23, 785, 30},
     {35, 23, 154, 72},
     {222, 58, 1101, 1183},
     {47, 210, 130, 72},
     17,
     23,
     88,
     26,
     {29, 23, 439, 30}},
};

// The layout that the run names with --expect layout=DPI, or that at 96 pixels per inch.
inline const Layout &runLayout()
{
    const QString named = RunExpectations::value("layout");
    const int dpi = named.isEmpty() ? 96 : named.toInt();
    for (const Layout &layout : layouts)
        if (layout.dpi == dpi)
            return layout;
    ADD_FAILURE() << "the run names the layout " << named.toStdString() << ", which no layout is for";
    return layouts[0];
}

// Notches of a real wheel, as the window system delivers them, at a point of the screen in
// device pixels: through the X server's test input, or Windows' SendInput. That has no tilt
// under Wine, so there the wheel turns across with Alt held, which Qt takes as the same. Shifted,
// with Shift held the while.
bool sendWheelNotches(QPoint at, bool across, int notches, bool shifted = false);

// Waits until a window has made an update asked for now: Qt paints every widget due to be
// painted then, and hands the window's picture to the window system.
inline bool paintsUnderWayMade(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    class UpdateSeen : public QObject
    {
    public:
        bool seen = false;
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::UpdateRequest;
            return false;
        }
    } update;
    handle->installEventFilter(&update);
    handle->requestUpdate();
    // Seen as it came, made once the events that brought it have been handled.
    const bool made = QTest::qWaitFor([&] { return update.seen; }, 10000);
    handle->removeEventFilter(&update);
    return made;
}

// How many pixels of two pictures of one size differ, and the first of them, row by row.
struct PixelDifference {
    int count = 0;
    QPoint first;
};
inline PixelDifference pixelDifference(const QImage &one, const QImage &other)
{
    PixelDifference difference;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y) && difference.count++ == 0)
                difference.first = {x, y};
    return difference;
}

// Where a picture shown differs from the one painted, in words.
inline std::string pictureDifference(const QImage &shown, const QImage &painted)
{
    if (shown.isNull())
        return "no screenshot of the window could be taken";
    if (shown.size() != painted.size())
        return "the window shows " + std::to_string(shown.width()) + " x " + std::to_string(shown.height())
            + " device pixels, but painted " + std::to_string(painted.width()) + " x "
            + std::to_string(painted.height());
    const auto [count, first] = pixelDifference(shown, painted);
    return std::to_string(count) + " device pixels differ, the first at " + std::to_string(first.x()) + ","
        + std::to_string(first.y()) + ": " + QColor(shown.pixel(first)).name().toStdString() + " shown, "
        + QColor(painted.pixel(first)).name().toStdString() + " painted";
}

// Whether a picture shown is the one painted. At a fractional device pixel ratio, a window whose
// width or height in device pixels is not whole is painted rounded up to whole device pixels, and
// a compositor may show it rounded down (sway does, at 1.25): only there, and only by one device
// pixel, the pictures may differ in size, and they are compared where both have pixels.
inline bool showsWhatItPainted(const QWidget &window, const QImage &shown, const QImage &painted)
{
    if (shown == painted)
        return true;
    const qreal ratio = window.devicePixelRatioF();
    const auto fits = [ratio](int logical, int one, int other) {
        const qreal device = logical * ratio;
        return one == other || (device != std::floor(device) && std::abs(one - other) <= 1);
    };
    if (shown.isNull() || !fits(window.width(), shown.width(), painted.width())
        || !fits(window.height(), shown.height(), painted.height()))
        return false;
    const QRect common(0, 0, std::min(shown.width(), painted.width()), std::min(shown.height(), painted.height()));
    return shown.copy(common) == painted.copy(common);
}

// What the window system shows of a window, not what its widgets would paint, in device pixels,
// once it shows the picture the window paints for its present state; until then it may show an
// older picture, or none, as steadily as the new one. On X and Windows every paint under way has
// reached the window system once a window update asked for now has been made. A compositor shows
// a picture later, and makes no update where nothing changed: under Wayland, and on X as well, the
// picture is read once its pixels equal the window's own rendering at its device pixel ratio.
// Windows (Wine, at least) draws the buttons' edges a shade apart in the two at fractional ratios,
// so there the update alone tells. Where the picture never comes, the test fails saying how.
inline QImage shownPicture(QWidget &window)
{
    const auto shown = [&] {
        // Under Wayland from the compositor's own picture of its output.
        return Compositor::isWayland() ? Compositor::windowPixels(window.windowTitle())
                                       : window.screen()->grabWindow(window.winId()).toImage();
    };
    if (!Compositor::isWayland()) {
        EXPECT_TRUE(paintsUnderWayMade(window)) << "the window made no update for 10 s";
    }
    if (QGuiApplication::platformName() == u"windows")
        return shown();
    QImage painted;
    QImage shot;
    // Long enough for a compositor's screenshots, which a loaded machine takes slowly.
    const bool arrived = QTest::qWaitFor(
        [&] {
            painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            shot = shown().convertToFormat(QImage::Format_RGB32);
            return showsWhatItPainted(window, shot, painted);
        },
        10000);
    if (!arrived)
        ADD_FAILURE() << "for 10 s the window system did not show what the window painted: "
                      << pictureDifference(shot, painted);
    return shot;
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

    // What the window system shows of the form (shownPicture).
    QImage deviceScreenshot() const { return shownPicture(*form); }

    // The same, one pixel for each of the form's own, so that places can be read in the form's terms
    // under any device pixel ratio.
    QImage screenshot() const
    {
        const QImage shot = deviceScreenshot();
        return shot.size() == form->size() ? shot
                                           : shot.scaled(form->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // Resizes the window as the window system does where a user drags its edge, to an outer size,
    // and waits until the form has taken its new size and the window system shows it.
    void resizeByTheWindowSystem(QSize outer) const
    {
        const QSize before = form->size();
        if (!Compositor::isWayland()) {
            form->resize(outer - (form->frameGeometry().size() - form->size()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() != before; }, 2000)) << "the window kept its size";
            return;
        }
        // sway drops, or undoes, a size asked for while a change of its own is still under way, and
        // says nothing: the drag goes on, the size asked for again, until the window has taken a new
        // size and sway shows it at that size. Where sway has the size already and the window has not
        // taken it, asking for it again changes nothing, so the drag passes one pixel beyond it first.
        QDeadlineTimer asked;
        QSize shown;
        bool passed = false;
        bool beyond = false;
        const bool taken = QTest::qWaitFor(
            [&] {
                shown = Compositor::windowPlace().size();
                if (!beyond && form->size() != before && shown == form->frameGeometry().size()
                    && (!passed || shown == outer))
                    return true;
                if (asked.hasExpired()) {
                    beyond = !beyond && shown == outer && form->size() == before;
                    passed = passed || beyond;
                    EXPECT_TRUE(Compositor::resizeWindow(beyond ? outer + QSize(1, 1) : outer))
                        << "swaymsg could not resize the window";
                    asked.setRemainingTime(500);
                }
                return false;
            },
            10000);
        ASSERT_TRUE(taken) << "asked for " << outer.width() << " x " << outer.height() << ", the window is "
                           << form->frameGeometry().width() << " x " << form->frameGeometry().height()
                           << " and sway shows it at " << shown.width() << " x " << shown.height();
        deviceScreenshot();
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
