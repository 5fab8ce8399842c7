#include "celltextmodel.h"
#include "tapplication.h"
#include "Unit1.h"

#include <QTimer>

namespace {

// A grid's model of cell texts that nothing owns or deletes: the leak check must report it,
// whatever it suppresses. (A leaked widget would stay reachable through Qt's list of all
// widgets, so it is a model that leaks.)
[[gnu::noinline]] void leakACellModel()
{
    auto *leaked = new CellTextModel;
    leaked->resize(12, 67, 1);
}

} // namespace

// Starts like the program, leaks a model, and closes its main form once the loop runs.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(Form1);
    leakACellModel();
    QTimer::singleShot(0, Form1, &QWidget::close);
    return application.run();
}
