#pragma once

#include "tbutton.h"

/// A push button with a glyph. Of kind bkClose it closes its window when clicked, and
/// supplies its caption and glyph where it has none, which it takes back when it changes kind.
class TBitBtn : public TButton
{
    Q_OBJECT
    Q_CLASSINFO("Description", "A push button with a glyph; of Kind bkClose it closes its window")
    Q_CLASSINFO("New", "Kind TBitBtn::bkClose")
    // After the caption, which a kind supplies where it is empty.
    Q_CLASSINFO("Published", "Kind")
    Q_PROPERTY(Kind Kind READ kind WRITE setKind)

public:
    /// Of int, so that any number given through the meta-object is a value of it: one of no kind
    /// is a button of none.
    enum Kind : int { bkCustom, bkClose };
    Q_ENUM(Kind)

    /// A button of kind bkCustom, without a glyph.
    explicit TBitBtn(QWidget *parent = nullptr);

    /// The kind, which says what a click does beside OnClick.
    Kind kind() const { return m_kind; }
    /// Of bkClose, supplies the caption "&Schließen" and the close glyph where the button has
    /// none, and takes back what it supplied when the kind changes again.
    void setKind(Kind kind);

protected:
    /// Raises OnClick, then, of kind bkClose, closes the button's window, unless the handler has
    /// destroyed the button or asked the window to close itself.
    void doClick() override;

private:
    Kind m_kind = bkCustom;
    bool m_suppliedCaption = false;
    bool m_suppliedGlyph = false;
};
