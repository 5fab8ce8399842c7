/*
 * Sends 3000 random input events to a shown main window, then checks that it still answers, has
 * neither closed nor moved, and holds the right table. One seeded generator makes every choice, so
 * an added or reordered pick() changes the whole run that a seed gives. The table expected at the
 * end depends on whether Button1 was clicked on the way.
 */
#include "expectedgrid.h"
#include "memorygrid.h"
#include "shownform.h"
#include "Unit1.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// Random keys, clicks, double clicks, wheel turns and resizes on the real window,
// avoiding only the ways to close it. STORM_SEED repeats a run.
class InputStorm : public ShownForm
{
protected:
    // Gives 0 to count - 1, so count must be at least 1. The standard leaves the distribution's
    // algorithm open, so a seed may give another run with another standard library.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    QPoint somewhereOutsideTheCloseButton()
    {
        // Draws again until the point misses BitBtn1, so the loop ends only while the button
        // leaves part of the form uncovered.
        for (;;) {
            const QPoint at(pick(form->width()), pick(form->height()));
            if (!form->BitBtn1->geometry().contains(at))
                return at;
        }
    }

    void pressAKey()
    {
        static const int keys[] = {Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right, Qt::Key_PageUp,
                                   Qt::Key_PageDown,  Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,   Qt::Key_Backtab,
                                   Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Space, Qt::Key_F2,    Qt::Key_Delete,
                                   Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_A,     Qt::Key_S,     Qt::Key_7};
        // NoModifier stands twice so that about half of the keys go out plain.
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier};
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        const int key = keys[pick(std::size(keys))];
        const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        // These keys could press the focused close button and end the run. The skipped event still
        // counts among the 3000.
        if (target == form->BitBtn1 && activates)
            return;
        QTest::keyClick(target, Qt::Key(key), modifiers[pick(std::size(modifiers))]);
    }

    void clickSomewhere(bool twice)
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const QPoint at = somewhereOutsideTheCloseButton();
        QWidget *target = form->childAt(at) ? form->childAt(at) : form.get();
        // The point was drawn in the form's coordinates, but QTest wants it in those of the widget
        // that receives the click.
        const QPoint local = target->mapFrom(form.get(), at);
        const Qt::MouseButton button = buttons[pick(std::size(buttons))];
        if (twice)
            QTest::mouseDClick(target, button, {}, local);
        else
            QTest::mouseClick(target, button, {}, local);
    }

    void turnTheWheel()
    {
        QWidget *viewport = form->StringGrid1->viewport();
        const QPoint at(pick(viewport->width()), pick(viewport->height()));
        // Gives -3 to 3 notches of 120 units each, the wheel step Qt uses; 0 sends a wheel event
        // that turns nothing.
        const int notches = pick(7) - 3;
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    }

    void resizeTheWindow() { form->resize(300 + pick(1100), 200 + pick(800)); }

    std::mt19937 random;
};

} // namespace

TEST_F(InputStorm, LeavesTheWindowAliveInPlaceAndTheTableWhole)
{
    const char *seedText = std::getenv("STORM_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261215u;
    std::printf("input storm seed: %u (set STORM_SEED to repeat another)\n", seed);
    random.seed(seed);

    QSignalSpy activations(form->Button1, &QAbstractButton::clicked);
    QSignalSpy closes(form.get(), &TForm::closed);
    const QPoint place = form->pos();

    // Of 100 kinds, 55 are keys, 25 clicks, 8 double clicks, 10 wheel turns and 2 resizes.
    for (int event = 0; event < 3000; ++event) {
        const int kind = pick(100);
        if (kind < 55)
            pressAKey();
        else if (kind < 80)
            clickSomewhere(false);
        else if (kind < 88)
            clickSomewhere(true);
        else if (kind < 98)
            turnTheWheel();
        else
            resizeTheWindow();
        // Posted events and timers get their turn only now and then, so input also meets a window
        // with work still pending.
        if (event % 25 == 0)
            QCoreApplication::processEvents();
    }

    bool answered = false;
    // The timer fires only from a running event loop, so answered shows that the storm has not
    // left it stuck.
    QTimer::singleShot(0, form.get(), [&] { answered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000)) << "the event loop did not answer";
    EXPECT_EQ(closes.count(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), place);
    std::printf("Tabelle erzeugen was activated %lld times\n", static_cast<long long>(activations.count()));
    // One click or many must leave the same table.
    const MemoryGrid expected = activations.isEmpty() ? expectedAfterCreation() : expectedAfterGenerate();
    EXPECT_EQ(differences(*form->StringGrid1, expected), "");
}
