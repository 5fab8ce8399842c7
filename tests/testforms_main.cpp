#include "tapplication.h"
#include "testforms.h"

// Starts like the program, with a form whose description names a missing handler.
int main(int argc, char *argv[])
{
    TMisspeltHandlerForm *form = nullptr;
    TApplication application(argc, argv);
    application.initialize();
    application.createForm(form);
    return application.run();
}
