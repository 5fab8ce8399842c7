#include "testforms.h"

void TMisspeltHandlerForm::Button1Click(TObject * /*Sender*/)
{
}

void TCloseButtonForm::BitBtn1Click(TObject * /*Sender*/)
{
    visibleAtClicks.append(isVisible());
}

void TUnsignalledEventForm::Button1Click(TObject * /*Sender*/)
{
}

void TDesignerForm::Button1Click(TObject * /*Sender*/)
{
    ++clicks;
}
