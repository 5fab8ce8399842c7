#include "tapplication.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(Form1);
    return application.run();
}
