/*
 * A button with a settable Kind property; bkClose makes a click close the window it sits in.
 */
#pragma once

#include "tbutton.h"

class TBitBtn : public TButton
{
    Q_OBJECT
    Q_PROPERTY(Kind Kind READ kind WRITE setKind)

public:
    enum Kind { bkCustom, bkClose };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

private:
    Kind m_kind = bkCustom;
};
