/*
 * Clicks are checked against the kind at click time, so setKind may run after construction;
 * bkClose also brings caption and icon.
 */
#include "tbitbtn.h"

#include <QIcon>

using namespace Qt::StringLiterals;

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_kind == bkClose)
            window()->close();
    });
}

void TBitBtn::setKind(Kind kind)
{
    m_kind = kind;
    if (kind == bkClose) {
        setText(u"&Schließen"_s);
        setIcon(QIcon(u":/forms/glyphs/close.xpm"_s));
    }
}
