#include "tapplication.h"
#include "Unit1.h"

#include <QTimer>

namespace {

// A form that nothing owns or deletes: the leak check must report it, whatever it suppresses.
[[gnu::noinline]] void leakAForm()
{
    const auto *leaked = TForm::create<TForm1>().release();
    Q_UNUSED(leaked);
}

} // namespace

// Starts like the program, leaks a form, and closes its main form once the loop runs.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(Form1);
    leakAForm();
    QTimer::singleShot(0, Form1, &QWidget::close);
    return application.run();
}
