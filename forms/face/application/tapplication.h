#pragma once

#include "componentregistry.h"
#include "formerror.h"
#include "tform.h"

#include <QPointer>
#include <QString>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

class QApplication;

/// The program's application object: it opens the connection to the window system, owns the
/// forms and the components they are built of, the standard ones and those the program adds,
/// shows what a handler throws in a message box titled with its title, and runs the event loop
/// until the main form closes. The program takes no command line.
///
/// It owns each form it creates until the form is destroyed, however that comes: by the form's
/// own Qt::WA_DeleteOnClose, deleteLater() or delete, or by the application's end. The main form
/// is the first whose creation began, even where another is created in its OnCreate and done
/// first. run() shows the main form, unless that closed or destroyed itself in its OnCreate
/// (deleteLater() too), when the program ends with status 0 at once; it ends the program once the
/// main form closes or is destroyed, whatever the other forms do with closes of their own: they
/// are destroyed with the application, not closed. Once run() has returned, the forms and the
/// connection to the window system close within closeTimeout, or the process ends then with
/// run()'s status, without what else runs at exit: Qt 6.4's Wayland client can wait for good for
/// its event thread as it disconnects.
class TApplication
{
public:
    /// Takes the program's name from argv[0], for its title and its messages, and the standard
    /// components; the command line beyond it is not read.
    TApplication(int argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    /// Opens the connection to the window system, before any form is created. Without a display
    /// this reports so in one line and ends the program.
    void initialize();

    /// The controls the forms are built of: the standard components, and those that the program
    /// adds before it creates its forms. A class that cannot be added is reported as a form that
    /// cannot load is, and run() then ends with status 1.
    ComponentRegistry &components() { return m_components; }

    /// Sets the reference before the form's OnCreate runs. A form that cannot be built is
    /// reported on standard error and in a message box, and its reference is null. Before run(),
    /// no form is created after it, and run() then ends at once with status 1; while run() runs,
    /// the program goes on, and later forms are created. Before initialize(), no form is created:
    /// that is reported on standard error, and run() then ends with status 1.
    template <class Form> void createForm(Form *&reference)
    {
        reference = nullptr;
        if (m_failed || !initialized())
            return;
        const std::size_t place = beginCreation();
        try {
            m_forms[place] = TForm::create<Form>(m_components, reference).release();
        } catch (const FormError &error) {
            fail(QString::fromUtf8(error.what()));
        }
    }

    /// Shows the main form and runs the event loop until it closes or is destroyed, giving the
    /// program's status: 1 where a form failed to load before it, 0 at once where the main form
    /// closed or destroyed itself in its OnCreate.
    int run();

    /// The milliseconds the forms and the connection to the window system have to close in,
    /// once run() has returned.
    static constexpr int closeTimeout = 5000;

    /// The program file's name up to its first dot, every letter after the first in lower case.
    QString title() const;
    /// Null once the main form is destroyed.
    TForm *mainForm() const;

private:
    // Whether initialize() has run; where not, fails saying so.
    bool initialized();
    // The place of a form whose creation begins: the main form's, for the first.
    std::size_t beginCreation();
    void fail(const QString &message);

    int m_argc = 1;
    char *m_argv[2] = {};
    QString m_programName;
    ComponentRegistry m_components;
    std::unique_ptr<QApplication> m_application;
    // In the order their creation began, the main form first, held until the application ends;
    // null once destroyed, or where the creation failed.
    std::vector<QPointer<TForm>> m_forms;
    // Whether a form failed to load before run().
    bool m_failed = false;
    bool m_running = false;
    int m_status = EXIT_SUCCESS;
};
