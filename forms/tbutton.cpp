#include "tbutton.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::doClick);
}

void TButton::doClick()
{
    emit clickHandled();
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
