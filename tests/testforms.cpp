/*
 * Defines the handlers that the test forms' buttons name: some are empty, the others leave a trace
 * for a test to read or fail on purpose.
 */
#include "testforms.h"

#include "standardcomponents.h"

#include <stdexcept>

void TMisspeltHandlerForm::Button1Click(TObject * /*Sender*/)
{
}

void TCloseButtonForm::BitBtn1Click(TObject * /*Sender*/)
{
    // Recorded during the call, as the form's visibility afterwards would not tell whether the
    // handler ran before it closed.
    visibleAtClicks.append(isVisible());
}

void TUnsignalledEventForm::Button1Click(TObject * /*Sender*/)
{
}

void TDesignerForm::Button1Click(TObject * /*Sender*/)
{
    ++clicks;
}

void TEventlessForm::Button1Click(TObject * /*Sender*/)
{
}

void TUninvokableHandlerForm::Button1Click(TObject * /*Sender*/)
{
}

void TOtherHandlerForm::Button1Click(int /*times*/)
{
}

void THandlerFailureForm::Button1Click(TObject * /*Sender*/)
{
    // Nothing is caught here, so an exception from create() leaves through the handler.
    TForm::create<TMisspeltClassForm>(standardComponents());
}

void THandlerFailureForm::Button2Click(TObject * /*Sender*/)
{
    throw std::runtime_error("Die Tabelle ist voll");
}

void THandlerFailureForm::Button3Click(TObject * /*Sender*/)
{
    ++clicks;
}

#include "moc_testforms.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
