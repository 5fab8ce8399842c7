#include "standardcomponents.h"
#include "tapplication.h"
#include "testforms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Life = TForm::Life;

// A form's life and the application's hold on its forms, each test in an application object of
// its own, as a program has it.

namespace {

char programName[] = "formlife_test";
char *programArguments[] = {programName, nullptr};

} // namespace

// Reads each message box as it opens and closes it, as the user does.
class BoxReader
{
public:
    BoxReader()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_read.append(box->windowTitle() + u": "_s + box->text());
            box->done(QMessageBox::Ok);
        });
        m_poll.start(10);
    }
    // One line for each box, in the order they opened.
    std::string read() const { return m_read.join(u'\n').toStdString(); }

private:
    QTimer m_poll;
    QStringList m_read;
};

class FormLife : public ::testing::Test
{
protected:
    FormLife()
    {
        m_application.initialize();
        m_boxes = std::make_unique<BoxReader>();
    }
    ~FormLife() override
    {
        TLifeForm::onCreate = nullptr;
        TLifeForm::onClick = nullptr;
    }

    // Runs the program once the steps given are queued, ending it where it has not ended 20 s on.
    int runWith(const std::function<void()> &steps)
    {
        QTimer::singleShot(0, steps);
        QTimer::singleShot(20000, [this] {
            m_stuck = true;
            QCoreApplication::exit(99);
        });
        return m_application.run();
    }

    TApplication m_application{1, programArguments};
    std::unique_ptr<BoxReader> m_boxes;
    bool m_stuck = false;
};

namespace {

struct Step {
    const char *name;
    std::function<void(TLifeForm &)> act;
};

void throwInOnCreate(TLifeForm & /*form*/)
{
    throw std::runtime_error("Kein Speicher");
}

} // namespace

// Each transition of a form's life, from the state a form is brought to by the steps before it.
TEST_F(FormLife, EachInputMovesAFormAsItsLifeSays)
{
    const Step show{"show()", [](TLifeForm &form) { form.show(); }};
    const Step hide{"hide()", [](TLifeForm &form) { form.hide(); }};
    const Step close{"close()", [](TLifeForm &form) { form.close(); }};
    const Step refusedClose{"a close refused", [](TLifeForm &form) {
                                form.refusesClose = true;
                                form.close();
                                form.refusesClose = false;
                            }};
    const struct {
        const char *what;
        std::function<void(TLifeForm &)> inOnCreate;
        QList<Step> after;
        Life life;
        bool visible;
    } cases[] = {
        {"created", nullptr, {}, Life::Hidden, false},
        {"shown in OnCreate", [](TLifeForm &form) { form.show(); }, {}, Life::Shown, true},
        {"closed in OnCreate", [](TLifeForm &form) { form.close(); }, {}, Life::Closed, false},
        {"shown and closed in OnCreate",
         [](TLifeForm &form) {
             form.show();
             form.close();
         },
         {},
         Life::Closed,
         false},
        {"failing in OnCreate", throwInOnCreate, {}, Life::Hidden, false},
        {"hidden, shown", nullptr, {show}, Life::Shown, true},
        {"hidden, closed", nullptr, {close}, Life::Closed, false},
        {"shown, hidden", nullptr, {show, hide}, Life::Hidden, false},
        {"shown, closed", nullptr, {show, close}, Life::Closed, false},
        {"shown, a close refused", nullptr, {show, refusedClose}, Life::Shown, true},
        {"closed, shown again", nullptr, {show, close, show}, Life::Shown, true},
        {"closed, hidden", nullptr, {show, close, hide}, Life::Closed, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TLifeForm::onCreate = c.inOnCreate;
        const auto form = TForm::create<TLifeForm>(standardComponents(), LifeForm);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->lifeInOnCreate, Life::Creating);
        EXPECT_TRUE(form->referenceInOnCreate) << "the form's reference was not set before its OnCreate";
        for (const Step &step : c.after)
            step.act(*form);
        EXPECT_EQ(form->life(), c.life);
        EXPECT_EQ(form->isVisible(), c.visible);
    }
    EXPECT_EQ(m_boxes->read(), "formlife_test: Kein Speicher.")
        << "the failure in OnCreate was not shown as a handler's is";
}

// A form that destroys itself in its OnCreate is no form to return, and its reference is null.
TEST_F(FormLife, DestroyedInItsOnCreateLeavesNoForm)
{
    TLifeForm::onCreate = [](TLifeForm &form) { delete &form; };
    EXPECT_EQ(TForm::create<TLifeForm>(standardComponents(), LifeForm), nullptr);
    EXPECT_EQ(LifeForm, nullptr);
}

// The program ends when its main form closes or is gone, however it goes, with status 0, and the
// application never touches a form that destroyed itself (AddressSanitizer's builds tell).
TEST(FormLifeInAProgram, EndsWithItsMainFormHoweverItGoes)
{
    const struct {
        const char *what;
        std::function<void(TLifeForm &)> inOnCreate;
        std::function<void(TLifeForm &)> onClick;
        bool shown;
    } cases[] = {
        {"closed in its OnCreate", [](TLifeForm &form) { form.close(); }, nullptr, false},
        {"deleting itself on close, in its OnCreate",
         [](TLifeForm &form) {
             form.setAttribute(Qt::WA_DeleteOnClose);
             form.close();
         },
         nullptr, false},
        {"deleted later in its OnCreate", [](TLifeForm &form) { form.deleteLater(); }, nullptr, false},
        {"deleted in its OnCreate", [](TLifeForm &form) { delete &form; }, nullptr, false},
        {"closed by its button", nullptr, [](TLifeForm &form) { form.close(); }, true},
        {"deleting itself on close, by its button", nullptr,
         [](TLifeForm &form) {
             form.setAttribute(Qt::WA_DeleteOnClose);
             form.close();
         },
         true},
        {"deleted later by its button", nullptr, [](TLifeForm &form) { form.deleteLater(); }, true},
        {"deleted by its button", nullptr, [](TLifeForm &form) { delete &form; }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TApplication application(1, programArguments);
        application.initialize();
        TLifeForm::onCreate = c.inOnCreate;
        TLifeForm::onClick = c.onClick;
        application.createForm(LifeForm);
        QPointer<TLifeForm> form = LifeForm;
        bool stuck = false;
        QTimer::singleShot(0, [&] {
            if (form && form->Button1)
                form->Button1->click();
        });
        QTimer::singleShot(20000, [&] {
            stuck = true;
            QCoreApplication::exit(99);
        });
        const int shownBefore = TLifeForm::showsOfAll;
        EXPECT_EQ(application.run(), 0);
        EXPECT_FALSE(stuck) << "the program ran on";
        EXPECT_EQ(TLifeForm::showsOfAll > shownBefore, c.shown)
            << (c.shown ? "the main form was never shown" : "a form closed or destroyed in its OnCreate was shown");
    }
    TLifeForm::onCreate = nullptr;
    TLifeForm::onClick = nullptr;
}

// A form created before the application is initialized is not created, and the program ends
// with status 1, saying what comes first.
TEST(FormLifeInAProgram, AFormCreatedBeforeInitializeEndsTheProgram)
{
    TApplication application(1, programArguments);
    testing::internal::CaptureStderr();
    application.createForm(LifeForm);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LifeForm, nullptr);
    EXPECT_NE(said.find("before application.initialize()"), std::string::npos) << said;
    EXPECT_EQ(application.run(), 1);
}

// A second form that deletes itself on close leaves the application, and the main form's close
// still ends the program.
TEST_F(FormLife, ASecondFormThatDeletesItselfLeavesTheApplication)
{
    TPressForm *main = nullptr;
    m_application.components().add<TPressButton>();
    m_application.createForm(main);
    m_application.createForm(LifeForm);
    ASSERT_TRUE(main && LifeForm);
    QPointer<TLifeForm> second = LifeForm;
    const int status = runWith([&] {
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->show();
        second->close();
        QTimer::singleShot(0, [&] { main->close(); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(m_stuck);
    EXPECT_FALSE(second) << "the second form was not deleted on its close";
    EXPECT_EQ(m_application.mainForm(), main);
}

// What OnCreate throws is shown over the form as a handler's failure is, and the program goes on
// with its form shown.
TEST_F(FormLife, AFailingOnCreateIsShownAndTheFormGoesOn)
{
    TLifeForm::onCreate = throwInOnCreate;
    TLifeForm::onClick = [](TLifeForm &form) { form.close(); };
    m_application.createForm(LifeForm);
    ASSERT_TRUE(LifeForm);
    EXPECT_EQ(m_boxes->read(), "formlife_test: Kein Speicher.");
    bool shown = false;
    const int status = runWith([&] {
        shown = LifeForm->isVisible();
        LifeForm->Button1->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(LifeForm->overloadCalls, 0) << "the handler's overload without the control was bound";
}

// A form that cannot load is shown in a box, titled as a handler's failure is, and the program
// then ends with status 1.
TEST_F(FormLife, AFormThatCannotLoadIsShownAndEndsTheProgram)
{
    TMisspeltHandlerForm *form = nullptr;
    m_application.createForm(form);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(m_boxes->read(),
              "formlife_test: TMisspeltHandlerForm: Button1.OnClick in :/forms/TMisspeltHandlerForm.ui names the "
              "handler Button1Klick, which TMisspeltHandlerForm does not have: did you mean Button1Click?");
    EXPECT_EQ(m_application.run(), 1);
}

// A component class that the program cannot add is shown as a form that cannot load is, the forms
// after it are not created, and the program then ends with status 1.
TEST_F(FormLife, AClassThatCannotBeAddedIsShownAndEndsTheProgram)
{
    m_application.components().add<TEventlessButton>();
    m_application.createForm(LifeForm);
    EXPECT_EQ(LifeForm, nullptr);
    EXPECT_EQ(m_boxes->read(),
              "formlife_test: the component class TEventlessButton cannot be registered: TEventlessButton publishes "
              "the event OnPress but names no signal that raises it: a class names it as "
              "Q_CLASSINFO(\"OnPress\", \"clicked()\")");
    EXPECT_EQ(m_application.run(), 1);
}

// A form's own events are bound as a control's are, and a misnamed handler of one fails the form;
// a control that the form publishes a property for is set to the one its description names.
TEST_F(FormLife, AFormsOwnEventsAndControlsAreBoundAsAControlsAre)
{
    const auto form = TForm::create<TCloseEventForm>(standardComponents());
    EXPECT_EQ(form->FirstFocus, form->Button1);
    form->show();
    form->close();
    EXPECT_EQ(form->closes, 1);
    try {
        TForm::create<TMisnamedCloseEventForm>(standardComponents());
        ADD_FAILURE() << "the form was created";
    } catch (const FormError &error) {
        EXPECT_STREQ(error.what(),
                     "TMisnamedCloseEventForm: Form1.OnClose in :/forms/TMisnamedCloseEventForm.ui names "
                     "the handler FormClos, which TMisnamedCloseEventForm does not have: did you mean "
                     "FormClose?");
    }
}

// A subclass that names its own signal for an event its base class raises is bound once, to its
// own signal.
TEST_F(FormLife, AnEventIsBoundOnceToTheMostDerivedClasssSignal)
{
    ComponentRegistry components = standardComponents();
    components.add<TPressButton>();
    const auto form = TForm::create<TPressForm>(components);
    form->Button1->click();
    EXPECT_EQ(form->clicks, 1);
    emit form->Button1->clicked();
    EXPECT_EQ(form->clicks, 1) << "the base class's signal is bound as well";
    emit form->Button1->pressed();
    EXPECT_EQ(form->clicks, 2);
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
