#pragma once

#include "tbutton.h"
#include "tform.h"
#include "tobject.h"

// Forms whose descriptions do not fit them, each in its own way.

// Its button names a handler the class does not have.
class TMisspeltHandlerForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)

public:
    using TForm::TForm;
    TButton *Button1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject *Sender);
};

// It declares a field for which its description has no control.
class TMissingControlForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button2 MEMBER Button2)

public:
    using TForm::TForm;
    TButton *Button2 = nullptr;
};

// It has no description at all.
class TUndescribedForm : public TForm
{
    Q_OBJECT

public:
    using TForm::TForm;
};
