#include "wheelnotches.h"

#include <QCoreApplication>
#include <QWheelEvent>

WheelNotches::WheelNotches(QObject *parent)
    : QObject(parent)
{
}

bool WheelNotches::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const Qt::KeyboardModifiers modifiers = wheel->modifiers();
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        return false;
    if (!(modifiers & Qt::ShiftModifier)) {
        wheel->setModifiers(modifiers & ~Qt::ControlModifier);
        return false;
    }
    // Sideways, as a tilted wheel turns; where nothing scrolls sideways, the notch goes to the parents.
    QWheelEvent across(wheel->position(), wheel->globalPosition(), wheel->pixelDelta().transposed(),
                       wheel->angleDelta().transposed(), wheel->buttons(),
                       modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier), wheel->phase(), wheel->inverted(),
                       wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(watched, &across);
    // Qt passes a notch that the window system sent on to the parents where it is ignored, but
    // never one sent from here: the notch itself must say whether anything here took it.
    wheel->setAccepted(across.isAccepted());
    return true;
}
