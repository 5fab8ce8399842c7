/*
 * Runs the powers form; initialize() precedes createForm(), as widgets need a QApplication.
 */
#include "tapplication.h"
#include "Unit2.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(Form2);
    return application.run();
}
