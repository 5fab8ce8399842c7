/*
 * Shows one more number with its powers on each click, with m_shown as the state behind both the
 * grid rows and the label. Each handler ends in showCount(), which brings the label in line with
 * it.
 */
#include "Unit2.h"

using namespace Qt::StringLiterals;

TForm2 *Form2 = nullptr;

namespace {

constexpr int numbers = 6;

} // namespace

void TForm2::FormCreate(TObject * /*Sender*/)
{
    StringGrid1->setCell(0, 0, u" n"_s);
    StringGrid1->setCell(1, 0, u" n\u00B2"_s);
    StringGrid1->setCell(2, 0, u" n\u00B3"_s);
    showCount();
}

void TForm2::Button1Click(TObject * /*Sender*/)
{
    if (m_shown == numbers)
        return;
    // Row 0 holds the headings, so number n goes to row n: the third click writes 3, 9 and 27 to
    // row 3.
    const int n = ++m_shown;
    StringGrid1->setCell(0, n, QString::number(n));
    StringGrid1->setCell(1, n, QString::number(n * n));
    StringGrid1->setCell(2, n, QString::number(n * n * n));
    showCount();
}

void TForm2::Button2Click(TObject * /*Sender*/)
{
    for (int n = 1; n <= numbers; ++n)
        for (int col = 0; col < 3; ++col)
            StringGrid1->setCell(col, n, {});
    m_shown = 0;
    showCount();
}

void TForm2::showCount()
{
    Label1->setText(u" %1 von %2 Zahlen"_s.arg(m_shown).arg(numbers));
}

#include "moc_Unit2.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
