#pragma once

#include "tbitbtn.h"
#include "tbutton.h"
#include "tform.h"
#include "tlabel.h"
#include "tobject.h"
#include "tstringgrid.h"

class CellGrid;

class TForm1 : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TStringGrid *StringGrid1 MEMBER StringGrid1)
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(TLabel *Label1 MEMBER Label1)

public:
    using TForm::TForm;

    TButton *Button1 = nullptr;
    TStringGrid *StringGrid1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TLabel *Label1 = nullptr;

    Q_INVOKABLE void Button1Click(TObject *Sender);
    Q_INVOKABLE void FormCreate(TObject *Sender);
};

extern TForm1 *Form1;

// What the handlers write, into any grid of 12 columns by 67 rows: the heading
// row, and the sum labels with the combination counts below it.
void writeHeadingRow(CellGrid &grid);
void writeTable(CellGrid &grid);
