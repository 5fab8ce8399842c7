#include "testforms.h"

void TMisspeltHandlerForm::Button1Click(TObject * /*Sender*/)
{
}
