#include "tapplication.h"
#include "Unit1.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KUBOLAN_APP_ID));
    application.createForm(Form1);
    return application.run();
}
