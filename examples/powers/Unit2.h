#pragma once

#include "tbitbtn.h"
#include "tbutton.h"
#include "tform.h"
#include "tlabel.h"
#include "tstringgrid.h"

// A form of its own on the component layer: each click on "Weiter" shows the next number with
// its square and its cube, up to six of them, and "Von vorn" clears them again.
class TForm2 : public TForm
{
    Q_OBJECT
    // A field for each control of the description, named as the control.
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TButton *Button2 MEMBER Button2)
    Q_PROPERTY(TStringGrid *StringGrid1 MEMBER StringGrid1)
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)

public:
    using TForm::TForm;

    TLabel *Label1 = nullptr;
    TButton *Button1 = nullptr;
    TButton *Button2 = nullptr;
    TStringGrid *StringGrid1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;

    // The handlers that the description names for its events.
    Q_INVOKABLE void FormCreate(TObject *Sender);
    Q_INVOKABLE void Button1Click(TObject *Sender);
    Q_INVOKABLE void Button2Click(TObject *Sender);

private:
    void showCount();

    int m_shown = 0;
};

extern TForm2 *Form2;
