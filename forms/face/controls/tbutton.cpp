#include "tbutton.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::doClick);
}

void TButton::setText(const QString &text)
{
    QPushButton::setText(text);
    followCaption();
}

void TButton::doClick()
{
    emit clickHandled();
}

bool TButton::event(QEvent *event)
{
    // Accelerators ignore case: Alt with the letter shifted activates the button too. A caption
    // given through QAbstractButton is followed when the button is polished or painted to show it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::Paint)
        followCaption();
    else if (event->type() == QEvent::Shortcut && m_shiftedMnemonic != 0
             && static_cast<QShortcutEvent *>(event)->shortcutId() == m_shiftedMnemonic) {
        // As Qt answers the mnemonic itself: an accelerator that two controls share only moves the focus.
        if (static_cast<QShortcutEvent *>(event)->isAmbiguous())
            setFocus(Qt::ShortcutFocusReason);
        else
            animateClick();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::followCaption()
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    if (mnemonic == m_mnemonic && (m_shiftedMnemonic != 0 || mnemonic.isEmpty()))
        return;
    m_mnemonic = mnemonic;
    if (m_shiftedMnemonic != 0)
        releaseShortcut(m_shiftedMnemonic);
    m_shiftedMnemonic = mnemonic.isEmpty()
        ? 0
        : grabShortcut(QKeyCombination(mnemonic[0].keyboardModifiers() | Qt::ShiftModifier, mnemonic[0].key()));
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // A focused push button answers both Enter keys as well as Space, also outside dialogs.
    // Qt marks every key of the keypad with KeypadModifier, its Enter too.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

#include "moc_tbutton.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
