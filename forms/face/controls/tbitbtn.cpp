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
    const QString closeCaption = u"&Schließen"_s;
    if (kind == bkClose) {
        if (text().isEmpty()) {
            setText(closeCaption);
            m_suppliedCaption = true;
        }
        if (icon().isNull()) {
            setIcon(QIcon(new CrispGlyph(u":/forms/glyphs/close.xpm"_s)));
            m_suppliedGlyph = true;
        }
        return;
    }
    // What the kind supplied goes with it, as a button of the new kind is built without it.
    if (m_suppliedCaption && text() == closeCaption)
        setText({});
    if (m_suppliedGlyph)
        setIcon({});
    m_suppliedCaption = false;
    m_suppliedGlyph = false;
}

void TBitBtn::doClick()
{
    // The kind's action first: the handler of a close button runs once its window has closed.
    if (m_kind == bkClose)
        window()->close();
    TButton::doClick();
}

#include "moc_tbitbtn.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
