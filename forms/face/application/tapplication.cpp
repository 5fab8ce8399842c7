#include "tapplication.h"

#include "fontheight.h"
#include "handlerfailure.h"
#include "standardcomponents.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString programName(const char *argv0)
{
    const QString path = QString::fromLocal8Bit(argv0 ? argv0 : "");
    return path.mid(qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// While the connection to the window system opens, Qt's messages are held back:
// a failure there ends the program with one line instead of Qt's abort. The others
// are passed on afterwards, to the handler that was there, as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString message;
};
QString startupProgram;
QList<HeldMessage> startupMessages;
QtMessageHandler forwardMessage = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        startupMessages.append({.type = type,
                                .file = context.file,
                                .function = context.function,
                                .category = context.category,
                                .line = context.line,
                                .message = message});
        return;
    }
    const QString reason = startupMessages.isEmpty() ? message.section(u'\n', 0, 0) : startupMessages.first().message;
    std::fprintf(stderr, "%s: cannot open a window, no display available (%s)\n", qPrintable(startupProgram),
                 qPrintable(reason.simplified()));
    std::_Exit(EXIT_FAILURE);
}

void passOnStartupMessages()
{
    const auto text = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    for (const HeldMessage &held : std::exchange(startupMessages, {})) {
        const QMessageLogContext context(text(held.file), held.line, text(held.function), text(held.category));
        forwardMessage(held.type, context, held.message);
    }
}

// Ends the process with the status given where it is still alive a time after this is made,
// unless this is destroyed first.
class ExitDeadline
{
public:
    ExitDeadline(std::chrono::milliseconds bound, int status, const QString &program)
        : m_thread([this, bound, status, message = program.toLocal8Bit()] {
            std::unique_lock lock(m_mutex);
            if (m_finishedOrTimedOut.wait_for(lock, bound, [this] { return m_finished; }))
                return;
            std::fprintf(stderr,
                         "%s: the connection to the window system did not close within %lld s; the program ends\n",
                         message.constData(), static_cast<long long>(bound.count() / 1000));
            std::fflush(stderr);
            std::_Exit(status);
        })
    {
    }
    ~ExitDeadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_finishedOrTimedOut.notify_all();
        m_thread.join();
    }
    ExitDeadline(const ExitDeadline &) = delete;
    ExitDeadline &operator=(const ExitDeadline &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_finishedOrTimedOut;
    bool m_finished = false;
    // Last, so that it starts once the rest is made.
    std::thread m_thread;
};

} // namespace

TApplication::TApplication(int argc, char **argv)
    : m_programName(programName(argc > 0 ? argv[0] : nullptr))
    , m_components(standardComponents())
{
    m_argv[0] = argc > 0 ? argv[0] : nullptr;
    // A class the program cannot add fails as a form that cannot load does.
    m_components.reportFailuresTo([this](const QString &message) { fail(message); });
}

TApplication::~TApplication()
{
    if (!m_application)
        return;
    const ExitDeadline deadline(std::chrono::milliseconds(closeTimeout), m_status, m_programName);
    for (const QPointer<TForm> &form : std::exchange(m_forms, {}))
        delete form.data();
    m_application.reset();
}

void TApplication::initialize()
{
    if (m_application)
        return;
    // Forms scale themselves to the screen's pixels per inch, so Qt must not derive a factor of
    // its own from them. This switches off only that: a factor the user gives Qt (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS) still applies, as a device pixel ratio, and then forms leave the
    // scaling to Qt (TForm::scaleToScreen). A user who sets the variable has it as set.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    startupProgram = m_programName;
    forwardMessage = qInstallMessageHandler(holdStartupMessage);
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    qInstallMessageHandler(forwardMessage);
    passOnStartupMessages();

    QApplication::setQuitOnLastWindowClosed(false);
    HandlerFailure::setTitle(title());
#ifdef Q_OS_WIN
    // Windows shows the application's title on its task bar; Linux desktops take the desktop entry's name.
    QApplication::setApplicationDisplayName(title());
#endif
    substituteFormFaces();
    if (QFile::exists(u":/MAINICON"_s))
        QApplication::setWindowIcon(QIcon(u":/MAINICON"_s));
}

int TApplication::run()
{
    if (m_failed) {
        m_status = EXIT_FAILURE;
        return m_status;
    }
    // A main form that closed or destroyed itself in its OnCreate is never shown; one that
    // deleted itself later there goes now.
    if (TForm *main = mainForm())
        QCoreApplication::sendPostedEvents(main, QEvent::DeferredDelete);
    TForm *main = mainForm();
    if (!main || main->life() == TForm::Life::Closed)
        return EXIT_SUCCESS;
    // The loop ends whatever the other forms do: Qt's quit() first closes every window, and a
    // form that refuses its close (one with unsaved work, say) would cancel it.
    const auto end = [] { QCoreApplication::exit(EXIT_SUCCESS); };
    QObject::connect(main, &TForm::closed, m_application.get(), end);
    QObject::connect(main, &QObject::destroyed, m_application.get(), end);
    main->show();
    // Without a window manager nothing else gives the window the keyboard.
    main->activateWindow();
    m_running = true;
    m_status = QApplication::exec();
    m_running = false;
    return m_status;
}

QString TApplication::title() const
{
    const QString base = m_programName.section(u'.', 0, 0);
    return base.left(1) + base.mid(1).toLower();
}

TForm *TApplication::mainForm() const
{
    return m_forms.empty() ? nullptr : m_forms.front().data();
}

bool TApplication::initialized()
{
    if (!m_application)
        fail(u"a form is created before application.initialize(), which connects to the window system: call "
             "application.initialize() first, before createForm()"_s);
    return m_application != nullptr;
}

std::size_t TApplication::beginCreation()
{
    m_forms.emplace_back();
    return m_forms.size() - 1;
}

void TApplication::fail(const QString &message)
{
    if (!m_running)
        m_failed = true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_programName), qPrintable(message));
    std::fflush(stderr);
    // Shown as well, for a program started from the desktop's menu has no standard error to read.
    if (m_application)
        HandlerFailure::show(nullptr, message);
}
