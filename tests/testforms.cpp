/*
 * Gives the test forms' handlers their bodies: some leave a trace for a test to read, such as a
 * count of clicks, some throw, and others are empty because declaring them is enough. TLifeForm's
 * handlers call functions that a test sets; these are static, so one stays in force for later
 * forms until it is replaced.
 */
#include "testforms.h"

#include "standardcomponents.h"

#include <QCloseEvent>

#include <stdexcept>
#include <string>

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

TLifeForm *LifeForm = nullptr;

void TLifeForm::FormCreate(TObject * /*Sender*/)
{
    lifeInOnCreate = life();
    referenceInOnCreate = LifeForm == this;
    // An unset std::function throws when called, hence the test here and in the other handlers.
    if (onCreate)
        onCreate(*this);
}

void TLifeForm::Button1Click()
{
    // Counted apart from the handler, so that a test can tell which overload a click reached.
    ++overloadCalls;
}

void TLifeForm::Button1Click(TObject * /*Sender*/)
{
    if (onClick)
        onClick(*this);
}

void TLifeForm::BitBtn1Click(TObject * /*Sender*/)
{
    if (onCloseClick)
        onCloseClick(*this);
}

void TLifeForm::FormClose(TObject * /*Sender*/)
{
    if (onClose)
        onClose(*this);
}

void TLifeForm::closeEvent(QCloseEvent *event)
{
    if (refusesClose || refusesCloses)
        event->ignore();
    else
        TForm::closeEvent(event);
}

void TLifeForm::showEvent(QShowEvent *event)
{
    ++shows;
    ++showsOfAll;
    TForm::showEvent(event);
}

void TCloseEventForm::FormClose(TObject * /*Sender*/)
{
    ++closes;
}

void TParenthesisedHandlerForm::Button1Click(TObject * /*Sender*/)
{
}

void TThrowingLabel::setCount(int count)
{
    // Throws for every count, even within the published 0..10: 3 gives "no count of 3 is shown".
    throw std::invalid_argument("no count of " + std::to_string(count) + " is shown");
}

void TPressForm::Button1Click(TObject * /*Sender*/)
{
    ++clicks;
}

void TOverloadForm::Button1Click()
{
}

void TOverloadForm::Button1Click(int /*times*/)
{
}

#include "moc_testforms.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
