#pragma once

#include "compositor.h"
#include "runexpectations.h"
#include "standardcomponents.h"
#include "Unit1.h"
#include "windowreport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A fresh main window for each test, shown, exposed and active.
class ShownForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = TForm::create<TForm1>(standardComponents());
        form->show();
        ASSERT_TRUE(exposedInTime(form.get()));
        form->activateWindow();
        // Not qWaitForWindowActive, which Qt 6.4 refuses on Wayland, where a compositor activates windows.
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, windowShowTimeout))
            << "the window never became active: " << windowReport(form.get());
        // Keys go to the focused control, which Qt 6.8 under Wayland can set a little after it
        // reports the window active.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            const QWidget *focused = QApplication::focusWidget();
            return focused && focused->window() == form.get();
        })) << "no control of the window took the focus";
        if (Compositor::isWayland()) {
            ASSERT_TRUE(QTest::qWaitFor([] { return !Compositor::windowPlace().isEmpty(); }))
                << "sway never showed the window";
            // The compositor's scale comes once the window shows on the output.
            const QString ratio = RunExpectations::value("ratio");
            const qreal expected = ratio.isEmpty() ? 1.0 : ratio.toDouble();
            ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(form->devicePixelRatio(), expected); }))
                << "the window's device pixel ratio is " << form->devicePixelRatio() << ", not " << expected;
            // Until the compositor has drawn the window, a loaded one for a while, its place there
            // shows the output's background: a point of the form's own background tells.
            const QPoint inside = (QPointF(5, 5) * expected).toPoint();
            const QRgb own = form->grab().toImage().pixel(inside);
            const auto drawn = [&] {
                const QImage shot = Compositor::windowPixels();
                return shot.valid(inside)
                    && qRgb(qRed(own), qGreen(own), qBlue(own)) == (shot.pixel(inside) | 0xff000000);
            };
            ASSERT_TRUE(QTest::qWaitFor(drawn, 5000)) << "sway never drew the window";
        }
    }

    std::unique_ptr<TForm1> form;
};
