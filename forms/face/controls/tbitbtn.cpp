#include "tbitbtn.h"

#include "crispglyph.h"

#include <QEvent>
#include <QIcon>
#include <QPointer>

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

namespace {

// Notes whether the window is asked to close while a click's handler runs.
class CloseWatch : public QObject
{
public:
    explicit CloseWatch(QWidget *window) { window->installEventFilter(this); }
    bool asked = false;
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            asked = true;
        return false;
    }
};

} // namespace

void TBitBtn::doClick()
{
    if (m_kind != bkClose) {
        TButton::doClick();
        return;
    }
    // OnClick first, with the window still open; then the kind closes the window, unless the
    // handler has destroyed the button or asked the window to close itself.
    const QPointer<TBitBtn> alive(this);
    const CloseWatch watch(window());
    TButton::doClick();
    if (!alive.isNull() && !watch.asked)
        window()->close();
}

#include "moc_tbitbtn.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
