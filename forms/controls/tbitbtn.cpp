#include "tbitbtn.h"

#include "crispglyph.h"

#include <QIcon>

using namespace Qt::StringLiterals;

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
}

void TBitBtn::setKind(Kind kind)
{
    m_kind = kind;
    if (kind == bkClose) {
        if (text().isEmpty())
            setText(u"&Schließen"_s);
        if (icon().isNull())
            setIcon(QIcon(new CrispGlyph(u":/forms/glyphs/close.xpm"_s)));
    }
}

void TBitBtn::doClick()
{
    // The kind's action first: the handler of a close button runs once its window has closed.
    if (m_kind == bkClose)
        window()->close();
    TButton::doClick();
}
