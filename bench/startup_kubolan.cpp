// The program's own start-up path, ended at its first painted frame.

#include "firstframe.h"
#include "tapplication.h"
#include "Unit1.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    QGuiApplication::setDesktopFileName(QStringLiteral(KUBOLAN_APP_ID));
    const FirstFrame firstFrame;
    application.createForm(Form1);
    return application.run();
}
