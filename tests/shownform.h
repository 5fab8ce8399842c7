#pragma once

#include "Unit1.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A fresh main window for each test, shown, exposed and active.
class ShownForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = TForm::create<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    std::unique_ptr<TForm1> form;
};
