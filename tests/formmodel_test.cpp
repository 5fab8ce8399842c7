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
//   - what a handler throws is shown in a box over its form, its text as written, and the form
//     goes on, or dies as the program has it die meanwhile;
//   - each event raises its handler once: OnCreate as a form is made, OnClick as its button or
//     its close button is clicked, OnClose as a close is accepted; a form may do anything to
//     itself in any of them, free itself too;
//   - a close button raises OnClick with its form still open, and then closes the form, unless
//     the handler asked it to close itself;
//   - the program ends, with 0, once the main form closes or is destroyed, however that comes,
//     and whatever the other forms do with their own closes; it runs on until then;
//   - a component class the registry refuses is shown in a box as a form that cannot load is;
//   - a form created before the application is initialized is not created, shows no box, and
//     run() ends with 1 at once.
// The face's operations and events, and the commands that cover them:
//   TApplication: its constructor and initialize(), every sequence (initialize() after a form:
//     the opening "a form created before the application is initialized"); components().add():
//     "add a component class the registry refuses" and the program's TThrowingLabel; createForm():
//     every "create" command, and a handler's "create a form"; run(): every sequence, its status
//     checked; mainForm(): checked after every command; title() and closeTimeout: not here.
//   TForm: create() through createForm(); life(): checked after every command; show(), hide(),
//     close() and a refused close, deleteLater(), delete, Qt::WA_DeleteOnClose: the commands of
//     those names and the handlers' actions; closed() and the OnClose it raises: "close whose
//     OnClose acts", and every close; OnCreate: the "create ... in OnCreate" commands;
//     descriptionPath(), clientArea() and controls(): not here.
//   TButton's OnClick: the clicks ("click throwing", "click opening a dialog", "click whose handler
//     acts"); TBitBtn of kind bkClose: "click of the close button"; setText() and setKind(): not
//     here. A tap's click: the gesture model. TStringGrid's cells, TLabel's colours: not here.
//   A handler's failure box: every throwing handler, its text as written.
// RC_PARAMS adds to the test's own parameters, a fixed seed among them, or replaces them one by
// one: RC_PARAMS="max_success=5000 max_size=30" runs more, and a seed of one's own others.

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
    // A click of the form's close button, whose OnClick handler does something as it runs.
    CloseButtonClick,
    // A close whose OnClose handler does something to its form as it runs.
    ClosingHandler,
    // From now on the form refuses every close, as a form with unsaved work does.
    RefuseCloses,
    // The program adds a component class that the registry refuses.
    AddRefusedComponent,
};

// What a handler does to its form as it runs, or while its box or dialog is open.
enum class Meanwhile {
    Nothing,
    Close,
    Hide,
    Show,
    DeleteOnClose,
    DeleteLater,
    Delete,
    // Runs the event loop.
    ProcessEvents,
    // A standard exception, and one of no standard kind; and the form deleted, then a throw.
    Throw,
    ThrowOther,
    DeleteAndThrow,
    // Closes another form: the first there is after its own.
    CloseAnother,
    // Creates a form.
    CreateForm,
    // Deletes the control that raised the event.
    DeleteSender,
};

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
    case Kind::CloseButtonClick:
        return "click of the close button";
    case Kind::ClosingHandler:
        return "close whose OnClose acts";
    case Kind::RefuseCloses:
        return "refuse every close from now on";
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
    case Meanwhile::Hide:
        return "hide";
    case Meanwhile::Show:
        return "show";
    case Meanwhile::DeleteOnClose:
        return "close deleting on close";
    case Meanwhile::DeleteLater:
        return "deleteLater";
    case Meanwhile::Delete:
        return "delete";
    case Meanwhile::ProcessEvents:
        return "run the loop";
    case Meanwhile::Throw:
        return "throw";
    case Meanwhile::ThrowOther:
        return "throw what is no exception";
    case Meanwhile::DeleteAndThrow:
        return "delete, then throw";
    case Meanwhile::CloseAnother:
        return "close another form";
    case Meanwhile::CreateForm:
        return "create a form";
    case Meanwhile::DeleteSender:
        return "delete its control";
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
    if (command.kind == Kind::HandlingClick || command.kind == Kind::CloseButtonClick
        || command.kind == Kind::ClosingHandler)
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

const char *lifeName(Life life)
{
    switch (life) {
    case Life::Hidden:
        return "Hidden";
    case Life::Shown:
        return "Shown";
    case Life::Closed:
        return "Closed";
    case Life::Gone:
        return "Gone";
    case Life::GoneByTheLoop:
        return "gone once the loop runs";
    }
    return "?";
}

const char *lifeName(TForm::Life life)
{
    switch (life) {
    case TForm::Life::Loading:
        return "Loading";
    case TForm::Life::Creating:
        return "Creating";
    case TForm::Life::Hidden:
        return "Hidden";
    case TForm::Life::Shown:
        return "Shown";
    case TForm::Life::Closed:
        return "Closed";
    }
    return "?";
}

// How many times each of a form's handlers ran.
struct Calls {
    int onCreate = 0;
    int onClick = 0;
    int closeButtonOnClick = 0;
    int onClose = 0;
    bool operator==(const Calls &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Calls &calls)
{
    return out << "OnCreate " << calls.onCreate << ", OnClick " << calls.onClick << ", the close button's OnClick "
               << calls.closeButtonOnClick << ", OnClose " << calls.onClose;
}

// A box's text: the whole of it, or where the model knows no more, how it begins.
struct BoxText {
    std::string text;
    bool whole = true;
};

// What a handler throws, with what would be markup if the box read it so.
constexpr const char *thrown = "<b>Kein</b> Speicher";

struct ModelForm {
    Life life = Life::Hidden;
    bool deletesOnClose = false;
    bool refusesCloses = false;
    // Its button and its close button, which a handler may delete.
    bool button = true;
    bool closeButton = true;
    // Destroyed in its OnCreate: never shown.
    bool neverShown = false;
    Calls calls = {};
};

struct Model {
    std::vector<ModelForm> forms;
    std::optional<std::size_t> main;
    bool failedAtStartUp = false;
    bool running = false;
    bool ended = false;
    int status = 0;
    std::vector<BoxText> boxes;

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
    // A close of the form, which raises its OnClose where the form accepts it.
    void closed(std::size_t form)
    {
        if (forms[form].refusesCloses)
            return;
        ++forms[form].calls.onClose;
        forms[form].life = forms[form].deletesOnClose ? Life::Gone : Life::Closed;
        mainMayHaveGone(form);
    }
    void deletingOnClose(std::size_t form)
    {
        forms[form].deletesOnClose = true;
        closed(form);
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
    // Its OnCreate runs.
    std::size_t begin(Life life)
    {
        forms.push_back({.life = life});
        ++forms.back().calls.onCreate;
        if (!main)
            main = forms.size() - 1;
        return forms.size() - 1;
    }
    void failed(const char *className)
    {
        boxes.push_back({.text = className, .whole = false});
        if (!running)
            failedAtStartUp = true;
    }
    void threw() { boxes.push_back({.text = std::string(thrown) + '.'}); }

    // The first form there is after FORM, the one a handler closes as another.
    std::optional<std::size_t> otherThan(std::size_t form) const
    {
        for (std::size_t step = 1; step < forms.size(); ++step)
            if (const std::size_t other = (form + step) % forms.size(); alive(other))
                return other;
        return std::nullopt;
    }

    // A handler: its signature, as a box names it, and the control that raises its event, where
    // that is no form.
    struct Handler {
        const char *signature;
        bool ModelForm::*sender;
    };
    static constexpr Handler onClick{.signature = "Button1Click(TObject*)", .sender = &ModelForm::button};
    static constexpr Handler closeButtonOnClick{.signature = "BitBtn1Click(TObject*)",
                                                .sender = &ModelForm::closeButton};
    static constexpr Handler onClose{.signature = "FormClose(TObject*)", .sender = nullptr};

    // What a handler does to its form as it runs, or a command does to it (no handler's).
    void handle(std::size_t form, Meanwhile meanwhile, const Handler &handler = {})
    {
        switch (meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::Close:
            closed(form);
            break;
        case Meanwhile::Hide:
            if (forms[form].life == Life::Shown)
                forms[form].life = Life::Hidden;
            break;
        case Meanwhile::Show:
            forms[form].life = Life::Shown;
            break;
        case Meanwhile::DeleteOnClose:
            deletingOnClose(form);
            break;
        case Meanwhile::DeleteLater:
        case Meanwhile::Delete:
            gone(form);
            break;
        case Meanwhile::ProcessEvents:
            break;
        case Meanwhile::Throw:
            threw();
            break;
        case Meanwhile::ThrowOther:
            boxes.push_back({.text = std::string(handler.signature) + " ended with an exception of no known kind."});
            break;
        case Meanwhile::DeleteAndThrow:
            gone(form);
            threw();
            break;
        case Meanwhile::CloseAnother:
            if (const std::optional<std::size_t> other = otherThan(form))
                closed(*other);
            break;
        case Meanwhile::CreateForm:
            if (!failedAtStartUp)
                begin(Life::Hidden);
            break;
        case Meanwhile::DeleteSender:
            forms[form].*handler.sender = false;
            break;
        }
    }

    void apply(const Command &command)
    {
        if (command.kind == Kind::AddRefusedComponent) {
            failed("the component class TMisnewLabel");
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
            handle(form, Meanwhile::Show);
            break;
        case Kind::Hide:
            handle(form, Meanwhile::Hide);
            break;
        case Kind::Close:
            handle(form, Meanwhile::Close);
            break;
        case Kind::RefusedClose:
            break;
        case Kind::DeleteOnClose:
            handle(form, Meanwhile::DeleteOnClose);
            break;
        case Kind::DeleteLater:
            handle(form, Meanwhile::DeleteLater);
            break;
        case Kind::Delete:
            handle(form, Meanwhile::Delete);
            break;
        case Kind::ThrowingClick:
        case Kind::DialogClick:
        case Kind::HandlingClick:
            if (!described.button)
                break;
            ++described.calls.onClick;
            if (command.kind == Kind::ThrowingClick)
                threw();
            handle(form, command.meanwhile, onClick);
            break;
        case Kind::CloseButtonClick:
            if (!described.closeButton)
                break;
            ++described.calls.closeButtonOnClick;
            // A form deleted later is there for the close.
            handle(form, command.meanwhile == Meanwhile::DeleteLater ? Meanwhile::Nothing : command.meanwhile,
                   closeButtonOnClick);
            // The button closes its form, unless it is gone, or the handler closed it.
            if (alive(form) && forms[form].closeButton && command.meanwhile != Meanwhile::Close
                && command.meanwhile != Meanwhile::DeleteOnClose)
                closed(form);
            if (command.meanwhile == Meanwhile::DeleteLater && alive(form))
                gone(form);
            break;
        case Kind::ClosingHandler:
            if (described.refusesCloses)
                break;
            closed(form);
            // A close in OnClose is the one under way.
            if (command.meanwhile != Meanwhile::Close && command.meanwhile != Meanwhile::Hide)
                handle(form, command.meanwhile == Meanwhile::DeleteOnClose ? Meanwhile::Delete : command.meanwhile,
                       onClose);
            break;
        case Kind::RefuseCloses:
            described.refusesCloses = true;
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
            failed("TMisspeltHandlerForm");
            break;
        case Kind::CreateThrowingInASetter:
            failed("TThrowingSetterForm");
            break;
        case Kind::CreateShownInOnCreate:
            begin(Life::Shown);
            break;
        case Kind::CreateClosedInOnCreate:
            ++forms[begin(Life::Closed)].calls.onClose;
            break;
        case Kind::CreateDeletingOnCloseInOnCreate:
        case Kind::CreateDeletedLaterInOnCreate: {
            // Gone once the event loop has run; where the loop runs, at the end of the command.
            const std::size_t form = begin(running ? Life::Gone : Life::GoneByTheLoop);
            forms[form].neverShown = true;
            if (kind == Kind::CreateDeletingOnCloseInOnCreate)
                ++forms[form].calls.onClose;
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

// Notes the message boxes that show, with their texts and whether each shows its text as
// written, and closes each as the user does, unless a command is still to do something while it
// is open.
class Boxes : public QObject
{
public:
    struct Shown {
        std::string text;
        bool asWritten;
    };
    Boxes()
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, [this] { closeOpenBox(); });
        m_poll.start(5);
    }
    const std::vector<Shown> &shown() const { return m_shown; }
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
        if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show) {
            const QString text = box->text();
            m_shown.push_back({.text = text.toStdString(),
                               .asWritten = box->textFormat() == Qt::PlainText
                                   || (box->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text))});
        }
        return false;
    }

private:
    QTimer m_poll;
    std::vector<Shown> m_shown;
};

// Notes whether Qt is asked to quit, which ends the loop once Qt has closed every window.
class QuitWatch : public QObject
{
public:
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool asked = false;
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Quit)
            asked = true;
        return false;
    }
};

// Notes every form that ever shows, from its OnCreate on.
class ShowWatch : public QObject
{
public:
    std::map<std::size_t, bool> shown;
    void watch(QObject *form) { form->installEventFilter(this); }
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
        // The forms' OnCreates run in the order of the model's forms.
        TLifeForm::onCreate = [this](TLifeForm &form) {
            const std::size_t index = m_created++;
            form.setProperty("modelIndex", QVariant::fromValue(index));
            m_shows.watch(&form);
            ++m_calls[index].onCreate;
            if (m_onCreate.empty())
                return;
            const auto action = std::move(m_onCreate.front());
            m_onCreate.pop_front();
            action(form);
        };
        const auto handler = [this](int Calls::*counted, std::function<void(TLifeForm &)> &action) {
            return [this, counted, &action](TLifeForm &form) {
                ++(m_calls[form.property("modelIndex").value<std::size_t>()].*counted);
                if (action)
                    std::exchange(action, nullptr)(form);
            };
        };
        TLifeForm::onClick = handler(&Calls::onClick, m_onClick);
        TLifeForm::onCloseClick = handler(&Calls::closeButtonOnClick, m_onCloseClick);
        TLifeForm::onClose = handler(&Calls::onClose, m_onClose);
        m_boxes = std::make_unique<Boxes>();
        m_quit = std::make_unique<QuitWatch>();
    }
    ~Program()
    {
        TLifeForm::onCreate = nullptr;
        TLifeForm::onClick = nullptr;
        TLifeForm::onCloseClick = nullptr;
        TLifeForm::onClose = nullptr;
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
        // Where the model has the program ended, its loop ends at once: what runs a while later
        // finds it running on.
        QTimer runsOn;
        runsOn.setSingleShot(true);
        bool ranOn = false;
        QObject::connect(&runsOn, &QTimer::timeout, [&] {
            ranOn = true;
            QCoreApplication::exit(99);
        });
        if (m_model.ended) {
            runsOn.start(2000);
            const int status = m_application.run();
            if (ranOn)
                return "run() runs the loop, where the model has it end at once";
            compare("run()");
            return differs(status);
        }
        std::size_t next = 0;
        std::string last = "the loop's start";
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (next < inTheLoop.size() && m_differs.empty() && !m_model.ended) {
                std::ostringstream said;
                said << inTheLoop[next];
                last = said.str();
                step(inTheLoop[next++]);
                if (m_model.ended) {
                    timer.stop();
                    runsOn.start(2000);
                }
                return;
            }
            // Done: the main form's close, its work saved, ends the program, and nothing before it.
            timer.stop();
            QCoreApplication::sendPostedEvents();
            if (m_quit->asked && m_differs.empty())
                m_differs = "after " + last + ": Qt was asked to quit, where the model has the program running";
            if (!m_model.ended) {
                last = "the main form's close";
                m_model.forms[*m_model.main].refusesCloses = false;
                m_model.apply({.kind = Kind::Close, .form = static_cast<int>(*m_model.main), .meanwhile = {}});
                if (auto *main = qobject_cast<TLifeForm *>(m_handles[*m_model.main].data())) {
                    main->refusesCloses = false;
                    main->close();
                }
            }
            runsOn.start(2000);
        });
        QTimer::singleShot(0, &timer, [&] {
            compare("the loop's start");
            timer.start(0);
        });
        const int status = m_application.run();
        if (!m_differs.empty())
            return m_differs;
        if (ranOn)
            return "after " + last + ": the program runs on, where the model has it ended";
        if (!m_model.ended && m_differs.empty())
            return "after " + last + ": run() returned " + std::to_string(status)
                + ", where the model has the program running";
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
        const std::optional<std::size_t> other = named ? m_model.otherThan(*named) : std::nullopt;
        const bool skipped = m_model.failedAtStartUp;
        m_model.apply(command);
        if (isCreation(command.kind) && skipped)
            createAfterAFailure();
        else if (isCreation(command.kind))
            create(command.kind);
        else if (command.kind == Kind::AddRefusedComponent)
            m_application.components().add<TMisnewLabel>();
        else if (named)
            act(command, *named, other);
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
        const auto created = [this](TLifeForm *form) { m_handles.emplace_back(form); };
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

    // What a command, or a handler meanwhile, does to a form; the form it closes as another, and
    // the name of the control that raised the event, where there are those.
    void meanwhile(Meanwhile what, const QPointer<TLifeForm> &form, std::optional<std::size_t> other = {},
                   const QString &sender = {})
    {
        if (!form)
            return;
        switch (what) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::Close:
            form->close();
            break;
        case Meanwhile::Hide:
            form->hide();
            break;
        case Meanwhile::Show:
            form->show();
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
        case Meanwhile::ProcessEvents:
            QCoreApplication::processEvents();
            break;
        case Meanwhile::Throw:
            throw std::runtime_error(thrown);
        case Meanwhile::ThrowOther:
            throw 42;
        case Meanwhile::DeleteAndThrow:
            delete form.data();
            throw std::runtime_error(thrown);
        case Meanwhile::CloseAnother:
            if (other && m_handles[*other])
                m_handles[*other]->close();
            break;
        case Meanwhile::CreateForm: {
            TLifeForm *reference = nullptr;
            m_application.createForm(reference);
            if (reference)
                m_handles.emplace_back(reference);
            break;
        }
        case Meanwhile::DeleteSender:
            delete form->findChild<QWidget *>(sender);
            break;
        }
    }

    void act(const Command &command, std::size_t index, std::optional<std::size_t> other)
    {
        const QPointer<TLifeForm> form = qobject_cast<TLifeForm *>(m_handles[index].data());
        if (!form) {
            m_differs = "form " + std::to_string(index) + " is gone, where the model has it";
            return;
        }
        // Its buttons, unless a handler deleted them.
        const QPointer<TButton> button = form->findChild<TButton *>(u"Button1"_s);
        const QPointer<TBitBtn> closeButton = form->findChild<TBitBtn *>(u"BitBtn1"_s);
        const bool clicks = command.kind == Kind::ThrowingClick || command.kind == Kind::DialogClick
            || command.kind == Kind::HandlingClick;
        if ((clicks && !button) || (command.kind == Kind::CloseButtonClick && !closeButton))
            return;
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
                throw std::runtime_error(thrown);
            };
            button->click();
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
            button->click();
            break;
        case Kind::HandlingClick:
            m_onClick = [this, what = command.meanwhile, other](TLifeForm &clicked) {
                meanwhile(what, &clicked, other, u"Button1"_s);
            };
            button->click();
            break;
        case Kind::CloseButtonClick: {
            // The form is as it was when the click came, and still open.
            const TForm::Life before = form->life();
            m_onCloseClick = [this, before, command, other](TLifeForm &clicked) {
                std::ostringstream said;
                said << command;
                if (clicked.life() != before)
                    m_differs = "after " + said.str() + ": the close button's OnClick ran with its form "
                        + lifeName(clicked.life()) + ", not " + lifeName(before);
                meanwhile(command.meanwhile, &clicked, other, u"BitBtn1"_s);
            };
            closeButton->click();
            break;
        }
        case Kind::ClosingHandler:
            m_onClose = [this, what = command.meanwhile, other](TLifeForm &closed) { meanwhile(what, &closed, other); };
            form->close();
            break;
        case Kind::RefuseCloses:
            form->refusesCloses = true;
            break;
        default:
            break;
        }
        // A handler the command did not reach is not left for another's event.
        m_onClick = nullptr;
        m_onCloseClick = nullptr;
        m_onClose = nullptr;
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
                            << " in the life " << lifeName(form->life()) << ", where the model has it "
                            << lifeName(model.life);
            }
        }
        for (std::size_t i = 0; differs.str().empty() && i < m_model.forms.size(); ++i)
            if (m_calls[i] != m_model.forms[i].calls)
                differs << "form " << i << "'s handlers ran " << m_calls[i] << " times, where the model has "
                        << m_model.forms[i].calls;
        if (differs.str().empty() && !m_model.ended) {
            const TForm *main = m_model.main ? m_handles[*m_model.main].data() : nullptr;
            if (m_application.mainForm() != main)
                differs << "the main form is " << (m_application.mainForm() ? "another form" : "none") << ", not form "
                        << (m_model.main ? std::to_string(*m_model.main) : "none");
        }
        const std::vector<Boxes::Shown> &boxes = m_boxes->shown();
        if (differs.str().empty() && boxes.size() != m_model.boxes.size())
            differs << boxes.size() << " boxes were shown, not " << m_model.boxes.size();
        for (std::size_t i = 0; differs.str().empty() && i < boxes.size(); ++i) {
            const BoxText &model = m_model.boxes[i];
            if (!boxes[i].asWritten)
                differs << "box " << i << " reads its text \"" << boxes[i].text << "\" as markup";
            else if (model.whole ? boxes[i].text != model.text : !boxes[i].text.starts_with(model.text))
                differs << "box " << i << " says \"" << boxes[i].text << "\", not "
                        << (model.whole ? "" : "what begins ") << '"' << model.text << '"';
        }
        if (!differs.str().empty())
            m_differs = "after " + after + ": " + differs.str();
    }

    TApplication m_application{1, programArguments};
    Model m_model;
    std::vector<QPointer<TForm>> m_handles;
    std::deque<std::function<void(TLifeForm &)>> m_onCreate;
    std::function<void(TLifeForm &)> m_onClick;
    std::function<void(TLifeForm &)> m_onCloseClick;
    std::function<void(TLifeForm &)> m_onClose;
    // The OnCreates that ran, and each form's handlers, by the model's place of the form.
    std::size_t m_created = 0;
    std::map<std::size_t, Calls> m_calls;
    std::unique_ptr<Boxes> m_boxes;
    std::unique_ptr<QuitWatch> m_quit;
    ShowWatch m_shows;
    std::string m_differs;
};

Command command(Kind kind, int form, Meanwhile meanwhile)
{
    return {.kind = kind, .form = form, .meanwhile = meanwhile};
}

// While a box or a dialog is open, a handler does what a program does to a form; as it runs, it
// may also hide or show the form, run the loop, throw, close another form, create a form, and
// delete its sender, the button (OnClose's sender is the form).
rc::Gen<Meanwhile> meanwhiles(Kind kind)
{
    static const std::vector<Meanwhile> whileOpen = {
        Meanwhile::Nothing, Meanwhile::Close, Meanwhile::DeleteOnClose, Meanwhile::DeleteLater, Meanwhile::Delete,
    };
    static const std::vector<Meanwhile> asItRuns = {
        Meanwhile::Nothing,       Meanwhile::Close,        Meanwhile::Hide,           Meanwhile::Show,
        Meanwhile::DeleteOnClose, Meanwhile::DeleteLater,  Meanwhile::Delete,         Meanwhile::ProcessEvents,
        Meanwhile::Throw,         Meanwhile::ThrowOther,   Meanwhile::DeleteAndThrow, Meanwhile::CloseAnother,
        Meanwhile::CreateForm,    Meanwhile::DeleteSender,
    };
    // A form closing is hidden once its OnClose has run, which a show there would undo.
    static const std::vector<Meanwhile> asItCloses = {
        Meanwhile::Nothing,     Meanwhile::Close,          Meanwhile::Hide,          Meanwhile::DeleteOnClose,
        Meanwhile::DeleteLater, Meanwhile::Delete,         Meanwhile::ProcessEvents, Meanwhile::Throw,
        Meanwhile::ThrowOther,  Meanwhile::DeleteAndThrow, Meanwhile::CloseAnother,  Meanwhile::CreateForm,
    };
    if (kind == Kind::ClosingHandler)
        return rc::gen::elementOf(asItCloses);
    if (kind == Kind::HandlingClick || kind == Kind::CloseButtonClick)
        return rc::gen::elementOf(asItRuns);
    if (kind == Kind::ThrowingClick || kind == Kind::DialogClick)
        return rc::gen::elementOf(whileOpen);
    return rc::gen::just(Meanwhile::Nothing);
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
        Kind::CloseButtonClick,
        Kind::ClosingHandler,
        Kind::RefuseCloses,
        Kind::AddRefusedComponent,
    };
    return rc::gen::mapcat(rc::gen::elementOf(kinds), [](Kind kind) {
        return rc::gen::apply(&command, rc::gen::just(kind), rc::gen::inRange(0, 6), meanwhiles(kind));
    });
}

// How a generated program begins.
enum class Opening { SoundMainFormFirst, AsGenerated };
enum class Initialization { BeforeAnyForm, AfterAForm };

void showValue(Opening opening, std::ostream &out)
{
    out << (opening == Opening::SoundMainFormFirst ? "a sound main form first" : "the commands as generated");
}

void showValue(Initialization initialization, std::ostream &out)
{
    out << (initialization == Initialization::BeforeAnyForm ? "the application initialized first"
                                                            : "a form created before the application is initialized");
}

} // namespace

RC_GTEST_PROP(FormModel, EverySequenceKeepsTheFormsLivesAsTheModelHasThem, ())
{
    // Mostly a sound main form first, as programs begin.
    Commands atStartUp = *rc::gen::container<Commands>(commands());
    if (*rc::gen::weightedElement<Opening>({{4, Opening::SoundMainFormFirst}, {1, Opening::AsGenerated}})
        == Opening::SoundMainFormFirst)
        atStartUp.insert(atStartUp.begin(), Command{Kind::Create, 0, Meanwhile::Nothing});
    const Commands inTheLoop = *rc::gen::container<Commands>(commands());
    // Now and then a program that creates a form before it initializes the application.
    const Initialization initialization = *rc::gen::weightedElement<Initialization>(
        {{9, Initialization::BeforeAnyForm}, {1, Initialization::AfterAForm}});
    Program program(initialization == Initialization::AfterAForm);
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
        {"the main form closed while another form shown refuses its closes",
         {{Kind::Create, 0, {}}, {Kind::Create, 0, {}}},
         {{Kind::Show, 1, {}}, {Kind::RefuseCloses, 1, {}}, {Kind::Close, 0, {}}}},
        {"a form deleting itself in its OnClose",
         {{Kind::Create, 0, {}}, {Kind::Create, 0, {}}},
         {{Kind::ClosingHandler, 1, Meanwhile::Delete}}},
        {"the main form deleting itself on close from its OnClose",
         {{Kind::Create, 0, {}}},
         {{Kind::ClosingHandler, 0, Meanwhile::DeleteOnClose}}},
        {"the close button's OnClick", {{Kind::Create, 0, {}}}, {{Kind::CloseButtonClick, 0, Meanwhile::Nothing}}},
        {"the main form's close button's OnClick throwing",
         {{Kind::Create, 0, {}}},
         {{Kind::CloseButtonClick, 0, Meanwhile::Throw}}},
        {"a box of what a handler threw", {{Kind::Create, 0, {}}}, {{Kind::HandlingClick, 0, Meanwhile::Throw}}},
        {"a handler throwing what is no exception",
         {{Kind::Create, 0, {}}},
         {{Kind::HandlingClick, 0, Meanwhile::ThrowOther}}},
        {"the close button deleting itself in its OnClick",
         {{Kind::Create, 0, {}}},
         {{Kind::CloseButtonClick, 0, Meanwhile::DeleteSender}, {Kind::CloseButtonClick, 0, {}}}},
        {"a handler that deleted its form and then threw",
         {{Kind::Create, 0, {}}, {Kind::Create, 0, {}}},
         {{Kind::HandlingClick, 1, Meanwhile::DeleteAndThrow}}},
        {"the last form shown closed while the main form is hidden",
         {{Kind::Create, 0, {}}, {Kind::Create, 0, {}}},
         {{Kind::Show, 1, {}}, {Kind::Hide, 0, {}}, {Kind::Close, 1, {}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Program program;
        EXPECT_EQ(program.run(c.atStartUp, c.inTheLoop), "");
    }
}

int main(int argc, char **argv)
{
    // A fixed seed and a number of sequences that fit the test's time, which RC_PARAMS adds to
    // or overrides one by one.
    qputenv("RC_PARAMS", "seed=20270102 max_success=150 max_size=12 verbose_progress=0 " + qgetenv("RC_PARAMS"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
