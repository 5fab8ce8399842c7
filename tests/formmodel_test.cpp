#include "standardcomponents.h"
#include "tapplication.h"
#include "testforms.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

// The application and its forms against a model of their lives: sequences of commands, first
// at start-up, before run(), and then from the event loop, each followed by a comparison of every
// form's life, the main form and the boxes shown with the model's, and at the end of the
// program's status. The commands are what a program does with its forms; the model is the
// contract of TApplication and TForm, as their headers write it down:
//   - the first form whose creation begins is the main form, even where a form created in its
//     OnCreate is done first, and even where it destroys itself there;
//   - a form that cannot load is shown in a box; at start-up no later form is created and run()
//     ends with 1 at once, while the loop runs the program goes on and later forms load;
//   - a form closed or destroyed in its OnCreate, deleteLater() included, is never shown; where
//     it is the main form, run() ends with 0 at once;
//   - what a handler throws is shown in a box over its form, and the form goes on, or dies as
//     the program has it die meanwhile;
//   - the program ends, with 0, once the main form closes or is destroyed, however that comes;
//   - a component class the registry refuses is shown in a box as a form that cannot load is;
//   - a form created before the application is initialized is not created, shows no box, and
//     run() ends with 1 at once.
// RC_PARAMS runs more sequences by hand (RC_PARAMS="max_success=5000 max_size=30"); the test's
// own run takes a fixed seed.

namespace {

char programName[] = "formmodel_test";
char *programArguments[] = {programName, nullptr};

enum class Kind {
    // Creations.
    Create,
    CreateFailingToLoad,
    CreateThrowingInASetter,
    CreateShownInOnCreate,
    CreateClosedInOnCreate,
    CreateDeletingOnCloseInOnCreate,
    CreateDeletedInOnCreate,
    CreateDeletedLaterInOnCreate,
    CreateCreatingAnotherInOnCreate,
    // On the form a command names.
    Show,
    Hide,
    Close,
    RefusedClose,
    DeleteOnClose,
    DeleteLater,
    Delete,
    // A click whose handler throws, or opens a modal dialog, and does something to its form
    // while the box or the dialog is open.
    ThrowingClick,
    DialogClick,
    // A click whose handler itself does something to its form, its sender's form, as it runs.
    HandlingClick,
    // The program adds a component class that the registry refuses.
    AddRefusedComponent,
};

// What a handler does to its form while its box or dialog is open.
enum class Meanwhile { Nothing, Close, DeleteOnClose, DeleteLater, Delete };

struct Command {
    Kind kind;
    // Taken modulo the forms there are.
    int form;
    Meanwhile meanwhile;
};

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Create:
        return "create";
    case Kind::CreateFailingToLoad:
        return "create failing to load";
    case Kind::CreateThrowingInASetter:
        return "create throwing in a setter";
    case Kind::CreateShownInOnCreate:
        return "create shown in OnCreate";
    case Kind::CreateClosedInOnCreate:
        return "create closed in OnCreate";
    case Kind::CreateDeletingOnCloseInOnCreate:
        return "create deleting itself on close in OnCreate";
    case Kind::CreateDeletedInOnCreate:
        return "create deleted in OnCreate";
    case Kind::CreateDeletedLaterInOnCreate:
        return "create deleted later in OnCreate";
    case Kind::CreateCreatingAnotherInOnCreate:
        return "create creating another in OnCreate";
    case Kind::Show:
        return "show";
    case Kind::Hide:
        return "hide";
    case Kind::Close:
        return "close";
    case Kind::RefusedClose:
        return "close refused";
    case Kind::DeleteOnClose:
        return "close deleting on close";
    case Kind::DeleteLater:
        return "deleteLater";
    case Kind::Delete:
        return "delete";
    case Kind::ThrowingClick:
        return "click throwing";
    case Kind::DialogClick:
        return "click opening a dialog";
    case Kind::HandlingClick:
        return "click whose handler acts";
    case Kind::AddRefusedComponent:
        return "add a component class the registry refuses";
    }
    return "?";
}

const char *meanwhileName(Meanwhile meanwhile)
{
    switch (meanwhile) {
    case Meanwhile::Nothing:
        return "nothing";
    case Meanwhile::Close:
        return "close";
    case Meanwhile::DeleteOnClose:
        return "close deleting on close";
    case Meanwhile::DeleteLater:
        return "deleteLater";
    case Meanwhile::Delete:
        return "delete";
    }
    return "?";
}

bool isCreation(Kind kind)
{
    return kind <= Kind::CreateCreatingAnotherInOnCreate;
}

std::ostream &operator<<(std::ostream &out, const Command &command)
{
    out << kindName(command.kind);
    if (!isCreation(command.kind) && command.kind != Kind::AddRefusedComponent)
        out << " (form " << command.form << ')';
    if (command.kind == Kind::ThrowingClick || command.kind == Kind::DialogClick)
        out << ", meanwhile " << meanwhileName(command.meanwhile);
    if (command.kind == Kind::HandlingClick)
        out << ", its handler doing " << meanwhileName(command.meanwhile);
    return out;
}

void showValue(const Command &command, std::ostream &out)
{
    out << command;
}

using Commands = std::vector<Command>;

// ---- The model ----

enum class Life { Hidden, Shown, Closed, Gone, GoneByTheLoop };

struct ModelForm {
    Life life = Life::Hidden;
    bool deletesOnClose = false;
    // Destroyed in its OnCreate: never shown.
    bool neverShown = false;
};

struct Model {
    std::vector<ModelForm> forms;
    std::optional<std::size_t> main;
    bool failedAtStartUp = false;
    bool running = false;
    bool ended = false;
    int status = 0;
    int boxes = 0;

    bool alive(std::size_t form) const
    {
        return forms[form].life != Life::Gone && forms[form].life != Life::GoneByTheLoop;
    }
    // The forms a command can name.
    std::optional<std::size_t> named(const Command &command) const
    {
        if (forms.empty())
            return std::nullopt;
        const std::size_t form = static_cast<std::size_t>(command.form) % forms.size();
        return alive(form) ? std::optional(form) : std::nullopt;
    }
    void closed(std::size_t form)
    {
        forms[form].life = forms[form].deletesOnClose ? Life::Gone : Life::Closed;
        mainMayHaveGone(form);
    }
    void gone(std::size_t form)
    {
        forms[form].life = Life::Gone;
        mainMayHaveGone(form);
    }
    void mainMayHaveGone(std::size_t form)
    {
        if (running && main == form) {
            ended = true;
            status = 0;
        }
    }
    // Starts a creation: the form's place, which is the main form's for the first.
    std::size_t begin(Life life)
    {
        forms.push_back({.life = life});
        if (!main)
            main = forms.size() - 1;
        return forms.size() - 1;
    }
    void failed()
    {
        ++boxes;
        if (!running)
            failedAtStartUp = true;
    }

    void apply(const Command &command)
    {
        if (command.kind == Kind::AddRefusedComponent) {
            failed();
            return;
        }
        if (isCreation(command.kind)) {
            if (failedAtStartUp)
                return;
            create(command.kind);
            return;
        }
        const std::optional<std::size_t> named = this->named(command);
        if (!named)
            return;
        const std::size_t form = *named;
        ModelForm &described = forms[form];
        switch (command.kind) {
        case Kind::Show:
            described.life = Life::Shown;
            break;
        case Kind::Hide:
            if (described.life == Life::Shown)
                described.life = Life::Hidden;
            break;
        case Kind::Close:
            closed(form);
            break;
        case Kind::RefusedClose:
            break;
        case Kind::DeleteOnClose:
        case Kind::DeleteLater:
        case Kind::Delete:
            gone(form);
            break;
        case Kind::ThrowingClick:
        case Kind::DialogClick:
        case Kind::HandlingClick:
            if (command.kind == Kind::ThrowingClick)
                ++boxes;
            switch (command.meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::Close:
                closed(form);
                break;
            case Meanwhile::DeleteOnClose:
            case Meanwhile::DeleteLater:
            case Meanwhile::Delete:
                gone(form);
                break;
            }
            break;
        default:
            break;
        }
    }

    void create(Kind kind)
    {
        switch (kind) {
        case Kind::Create:
            begin(Life::Hidden);
            break;
        case Kind::CreateFailingToLoad:
        case Kind::CreateThrowingInASetter:
            failed();
            break;
        case Kind::CreateShownInOnCreate:
            begin(Life::Shown);
            break;
        case Kind::CreateClosedInOnCreate:
            begin(Life::Closed);
            break;
        case Kind::CreateDeletingOnCloseInOnCreate:
        case Kind::CreateDeletedLaterInOnCreate: {
            // Gone once the event loop has run; where the loop runs, at the end of the command.
            const std::size_t form = begin(running ? Life::Gone : Life::GoneByTheLoop);
            forms[form].neverShown = true;
            break;
        }
        case Kind::CreateDeletedInOnCreate:
            forms[begin(Life::Gone)].neverShown = true;
            break;
        case Kind::CreateCreatingAnotherInOnCreate:
            begin(Life::Hidden);
            begin(Life::Hidden);
            break;
        default:
            break;
        }
    }

    // What run() does before its loop; a program that ends at once runs no loop.
    void run()
    {
        if (failedAtStartUp) {
            ended = true;
            status = 1;
            return;
        }
        if (!main || !alive(*main) || forms[*main].life == Life::Closed) {
            ended = true;
            status = 0;
            return;
        }
        forms[*main].life = Life::Shown;
        running = true;
        for (ModelForm &form : forms)
            if (form.life == Life::GoneByTheLoop)
                form.life = Life::Gone;
    }
};

// ---- The program under test ----

// Counts the message boxes that show, and closes each as the user does, unless a command is
// still to do something while it is open.
class Boxes : public QObject
{
public:
    Boxes()
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, [this] { closeOpenBox(); });
        m_poll.start(5);
    }
    int count() const { return m_count; }
    int held = 0;
    void closeOpenBox() const
    {
        if (held > 0)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible())
            box->done(QMessageBox::Ok);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++m_count;
        return false;
    }

private:
    QTimer m_poll;
    int m_count = 0;
};

// Notes every form that ever shows.
class ShowWatch : public QObject
{
public:
    std::map<std::size_t, bool> shown;
    void watch(QObject *form, std::size_t index)
    {
        form->setProperty("modelIndex", QVariant::fromValue(index));
        form->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shown[watched->property("modelIndex").value<std::size_t>()] = true;
        return false;
    }
};

class Program
{
public:
    // With a form created before the application is initialized, where asked.
    explicit Program(bool formBeforeInitialize = false)
    {
        if (formBeforeInitialize) {
            m_model.failedAtStartUp = true;
            TLifeForm *early = nullptr;
            m_application.createForm(early);
            if (early)
                m_differs = "a form was created before the application was initialized";
        }
        m_application.initialize();
        m_application.components().add<TThrowingLabel>();
        TLifeForm::onCreate = [this](TLifeForm &form) {
            if (m_onCreate.empty())
                return;
            const auto action = std::move(m_onCreate.front());
            m_onCreate.pop_front();
            action(form);
        };
        TLifeForm::onClick = [this](TLifeForm &form) {
            if (!m_onClick)
                return;
            const auto action = std::exchange(m_onClick, nullptr);
            action(form);
        };
        m_boxes = std::make_unique<Boxes>();
    }
    ~Program()
    {
        TLifeForm::onCreate = nullptr;
        TLifeForm::onClick = nullptr;
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Runs the commands, at start-up and then from the loop, and says where the program first
    // differs from the model, or nothing.
    std::string run(const Commands &atStartUp, const Commands &inTheLoop)
    {
        if (!m_differs.empty())
            return m_differs;
        for (const Command &command : atStartUp) {
            step(command);
            if (!m_differs.empty())
                return m_differs;
        }
        m_model.run();
        if (m_model.ended) {
            const int status = m_application.run();
            compare("run()");
            return differs(status);
        }
        std::size_t next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next < inTheLoop.size() && m_differs.empty() && !m_model.ended) {
                step(inTheLoop[next++]);
                return;
            }
            // Done: the main form's close ends the program.
            timer.stop();
            if (!m_model.ended) {
                m_model.apply({.kind = Kind::Close, .form = static_cast<int>(*m_model.main), .meanwhile = {}});
                if (TForm *main = m_handles[*m_model.main])
                    main->close();
            }
        });
        bool stuck = false;
        QTimer::singleShot(0, [&] {
            compare("the loop's start");
            timer.start(0);
        });
        QTimer::singleShot(20000, [&] {
            stuck = true;
            QCoreApplication::exit(99);
        });
        const int status = m_application.run();
        if (stuck)
            return "the program did not end";
        return differs(status);
    }

private:
    std::string differs(int status)
    {
        if (!m_differs.empty())
            return m_differs;
        if (status != m_model.status)
            return "run() returned " + std::to_string(status) + ", not " + std::to_string(m_model.status);
        for (std::size_t form = 0; form < m_model.forms.size(); ++form)
            if (m_model.forms[form].neverShown && m_shows.shown[form])
                return "form " + std::to_string(form) + ", destroyed in its OnCreate, was shown";
        return {};
    }

    void step(const Command &command)
    {
        std::ostringstream said;
        said << command;
        const std::optional<std::size_t> named = m_model.named(command);
        const bool skipped = m_model.failedAtStartUp;
        m_model.apply(command);
        if (isCreation(command.kind) && skipped)
            createAfterAFailure();
        else if (isCreation(command.kind))
            create(command.kind);
        else if (command.kind == Kind::AddRefusedComponent)
            m_application.components().add<TMisnewLabel>();
        else if (named)
            act(command, *named);
        compare(said.str());
    }

    template <class Form> void createFailing()
    {
        Form *failing = nullptr;
        m_application.createForm(failing);
        if (failing)
            m_differs = std::string(Form::staticMetaObject.className()) + ", which cannot load, was created";
    }

    // After a form failed at start-up, no other is created.
    void createAfterAFailure()
    {
        TLifeForm *reference = nullptr;
        m_application.createForm(reference);
        if (reference)
            m_differs = "a form was created after one failed to load at start-up";
    }

    void create(Kind kind)
    {
        const auto created = [this](TLifeForm *form) {
            m_handles.emplace_back(form);
            if (form)
                m_shows.watch(form, m_handles.size() - 1);
        };
        TLifeForm *reference = nullptr;
        switch (kind) {
        case Kind::CreateFailingToLoad:
            createFailing<TMisspeltHandlerForm>();
            return;
        case Kind::CreateThrowingInASetter:
            createFailing<TThrowingSetterForm>();
            return;
        case Kind::Create:
            break;
        case Kind::CreateShownInOnCreate:
            m_onCreate.emplace_back([](TLifeForm &form) { form.show(); });
            break;
        case Kind::CreateClosedInOnCreate:
            m_onCreate.emplace_back([](TLifeForm &form) { form.close(); });
            break;
        case Kind::CreateDeletingOnCloseInOnCreate:
            m_onCreate.emplace_back([](TLifeForm &form) {
                form.setAttribute(Qt::WA_DeleteOnClose);
                form.close();
            });
            break;
        case Kind::CreateDeletedInOnCreate:
            m_onCreate.emplace_back([](TLifeForm &form) { delete &form; });
            break;
        case Kind::CreateDeletedLaterInOnCreate:
            m_onCreate.emplace_back([](TLifeForm &form) { form.deleteLater(); });
            break;
        case Kind::CreateCreatingAnotherInOnCreate: {
            // The outer form's place comes first, the inner form's next.
            const std::size_t outer = m_handles.size();
            m_handles.emplace_back(nullptr);
            m_onCreate.emplace_back([this, created](TLifeForm & /*form*/) {
                TLifeForm *inner = nullptr;
                m_application.createForm(inner);
                created(inner);
            });
            m_application.createForm(reference);
            m_handles[outer] = reference;
            if (reference)
                m_shows.watch(reference, outer);
            return;
        }
        default:
            break;
        }
        m_application.createForm(reference);
        created(reference);
        if (m_model.running && reference)
            QCoreApplication::sendPostedEvents(reference, QEvent::DeferredDelete);
    }

    // What a command, or a handler meanwhile, does to a form.
    static void meanwhile(Meanwhile what, const QPointer<TLifeForm> &form)
    {
        if (!form)
            return;
        switch (what) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::Close:
            form->close();
            break;
        case Meanwhile::DeleteOnClose:
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->close();
            break;
        case Meanwhile::DeleteLater:
            form->deleteLater();
            break;
        case Meanwhile::Delete:
            delete form.data();
            break;
        }
    }

    void act(const Command &command, std::size_t index)
    {
        const QPointer<TLifeForm> form = qobject_cast<TLifeForm *>(m_handles[index].data());
        if (!form) {
            m_differs = "form " + std::to_string(index) + " is gone, where the model has it";
            return;
        }
        switch (command.kind) {
        case Kind::Show:
            form->show();
            break;
        case Kind::Hide:
            form->hide();
            break;
        case Kind::Close:
            meanwhile(Meanwhile::Close, form);
            break;
        case Kind::RefusedClose:
            form->refusesClose = true;
            form->close();
            form->refusesClose = false;
            break;
        case Kind::DeleteOnClose:
            meanwhile(Meanwhile::DeleteOnClose, form);
            break;
        case Kind::DeleteLater:
            meanwhile(Meanwhile::DeleteLater, form);
            break;
        case Kind::Delete:
            meanwhile(Meanwhile::Delete, form);
            break;
        case Kind::ThrowingClick:
            ++m_boxes->held;
            m_onClick = [this, what = command.meanwhile](TLifeForm &clicked) {
                QTimer::singleShot(0, [this, what, target = QPointer<TLifeForm>(&clicked)] {
                    meanwhile(what, target);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    --m_boxes->held;
                    m_boxes->closeOpenBox();
                });
                throw std::runtime_error("Kein Speicher");
            };
            form->Button1->click();
            break;
        case Kind::DialogClick:
            m_onClick = [this, what = command.meanwhile](TLifeForm &clicked) {
                const QPointer<QDialog> dialog = new QDialog(&clicked);
                QTimer::singleShot(0, [this, what, dialog, target = QPointer<TLifeForm>(&clicked)] {
                    meanwhile(what, target);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (dialog)
                        dialog->reject();
                });
                dialog->exec();
                delete dialog.data();
            };
            form->Button1->click();
            break;
        case Kind::HandlingClick:
            m_onClick = [what = command.meanwhile](TLifeForm &clicked) { meanwhile(what, &clicked); };
            form->Button1->click();
            break;
        default:
            break;
        }
        if (form)
            QCoreApplication::sendPostedEvents(form, QEvent::DeferredDelete);
    }

    static TForm::Life life(Life life)
    {
        switch (life) {
        case Life::Shown:
            return TForm::Life::Shown;
        case Life::Closed:
            return TForm::Life::Closed;
        default:
            return TForm::Life::Hidden;
        }
    }

    void compare(const std::string &after)
    {
        if (!m_differs.empty())
            return;
        std::ostringstream differs;
        if (m_handles.size() != m_model.forms.size())
            differs << m_handles.size() << " forms were created, not " << m_model.forms.size();
        for (std::size_t i = 0; differs.str().empty() && i < m_model.forms.size(); ++i) {
            const ModelForm &model = m_model.forms[i];
            const TForm *form = m_handles[i];
            // As the loop ends, Qt closes the other windows, and those that delete themselves on
            // close go once it has.
            if (m_model.running && m_model.ended && i != m_model.main && model.life != Life::Gone)
                continue;
            if (model.life == Life::Gone && form)
                differs << "form " << i << " is there, where the model has it gone";
            else if (model.life == Life::GoneByTheLoop && form && form->isVisible())
                differs << "form " << i << ", gone once the loop runs, shows";
            else if (model.life != Life::Gone && model.life != Life::GoneByTheLoop) {
                if (!form)
                    differs << "form " << i << " is gone, where the model has it";
                else if (form->life() != life(model.life) || form->isVisible() != (model.life == Life::Shown))
                    differs << "form " << i << " is " << (form->isVisible() ? "visible" : "not visible")
                            << " in the life " << static_cast<int>(form->life()) << ", not as the model has it ("
                            << static_cast<int>(model.life) << ')';
            }
        }
        if (differs.str().empty() && !m_model.ended) {
            const TForm *main = m_model.main ? m_handles[*m_model.main].data() : nullptr;
            if (m_application.mainForm() != main)
                differs << "the main form is " << (m_application.mainForm() ? "another form" : "none") << ", not form "
                        << (m_model.main ? std::to_string(*m_model.main) : "none");
        }
        if (differs.str().empty() && m_boxes->count() != m_model.boxes)
            differs << m_boxes->count() << " boxes were shown, not " << m_model.boxes;
        if (!differs.str().empty())
            m_differs = "after " + after + ": " + differs.str();
    }

    TApplication m_application{1, programArguments};
    Model m_model;
    std::vector<QPointer<TForm>> m_handles;
    std::deque<std::function<void(TLifeForm &)>> m_onCreate;
    std::function<void(TLifeForm &)> m_onClick;
    std::unique_ptr<Boxes> m_boxes;
    ShowWatch m_shows;
    std::string m_differs;
};

Command command(Kind kind, int form, Meanwhile meanwhile)
{
    return {.kind = kind, .form = form, .meanwhile = meanwhile};
}

rc::Gen<Command> commands()
{
    static const std::vector<Kind> kinds = {
        Kind::Create,
        Kind::CreateFailingToLoad,
        Kind::CreateThrowingInASetter,
        Kind::CreateShownInOnCreate,
        Kind::CreateClosedInOnCreate,
        Kind::CreateDeletingOnCloseInOnCreate,
        Kind::CreateDeletedInOnCreate,
        Kind::CreateDeletedLaterInOnCreate,
        Kind::CreateCreatingAnotherInOnCreate,
        Kind::Show,
        Kind::Hide,
        Kind::Close,
        Kind::RefusedClose,
        Kind::DeleteOnClose,
        Kind::DeleteLater,
        Kind::Delete,
        Kind::ThrowingClick,
        Kind::DialogClick,
        Kind::HandlingClick,
        Kind::AddRefusedComponent,
    };
    static const std::vector<Meanwhile> meanwhiles = {
        Meanwhile::Nothing, Meanwhile::Close, Meanwhile::DeleteOnClose, Meanwhile::DeleteLater, Meanwhile::Delete,
    };
    return rc::gen::apply(&command, rc::gen::elementOf(kinds), rc::gen::inRange(0, 6), rc::gen::elementOf(meanwhiles));
}

} // namespace

RC_GTEST_PROP(FormModel, EverySequenceKeepsTheFormsLivesAsTheModelHasThem, ())
{
    // Mostly a sound main form first, as programs begin.
    Commands atStartUp = *rc::gen::container<Commands>(commands());
    if (*rc::gen::weightedOneOf<bool>({{4, rc::gen::just(true)}, {1, rc::gen::just(false)}}))
        atStartUp.insert(atStartUp.begin(), Command{Kind::Create, 0, Meanwhile::Nothing});
    const Commands inTheLoop = *rc::gen::container<Commands>(commands());
    // Now and then a program that creates a form before it initializes the application.
    const bool formBeforeInitialize =
        *rc::gen::weightedOneOf<bool>({{9, rc::gen::just(false)}, {1, rc::gen::just(true)}});
    Program program(formBeforeInitialize);
    const std::string differs = program.run(atStartUp, inTheLoop);
    RC_LOG() << differs << '\n';
    RC_ASSERT(differs.empty());
}

// The sequences that found a fault, each as the models shrank it.
TEST(FormModel, SequencesThatFoundFaults)
{
    const struct {
        const char *what;
        Commands atStartUp;
        Commands inTheLoop;
    } cases[] = {
        {"a form destroyed while its failure box is open",
         {{Kind::Create, 0, {}}},
         {{Kind::ThrowingClick, 0, Meanwhile::Delete}}},
        {"a form failing to load while the loop runs, and then another",
         {{Kind::Create, 0, {}}},
         {{Kind::CreateFailingToLoad, 0, {}}, {Kind::CreateFailingToLoad, 0, {}}}},
        {"a component's setter throwing as its form loads",
         {{Kind::Create, 0, {}}, {Kind::CreateThrowingInASetter, 0, {}}},
         {}},
        {"a form created in the main form's OnCreate", {{Kind::CreateCreatingAnotherInOnCreate, 0, {}}}, {}},
        {"the main form deleted later in its OnCreate", {{Kind::CreateDeletedLaterInOnCreate, 0, {}}}, {}},
        {"a form closed while its handler's dialog is open, then closed deleting on close",
         {{Kind::Create, 0, {}}, {Kind::DialogClick, 0, Meanwhile::Close}, {Kind::DeleteOnClose, 0, {}}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Program program;
        EXPECT_EQ(program.run(c.atStartUp, c.inTheLoop), "");
    }
}

int main(int argc, char **argv)
{
    // A fixed seed and a number of sequences that fit the test's time, unless given.
    if (!qEnvironmentVariableIsSet("RC_PARAMS"))
        qputenv("RC_PARAMS", "seed=20270102 max_success=150 max_size=12 verbose_progress=0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
