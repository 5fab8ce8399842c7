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
    // Sideways, as a tilted wheel turns, which stays sideways; where nothing scrolls sideways, the
    // notch goes to the parents.
    const bool tilted = wheel->angleDelta().y() == 0 && wheel->pixelDelta().y() == 0;
    QWheelEvent across(wheel->position(), wheel->globalPosition(),
                       tilted ? wheel->pixelDelta() : wheel->pixelDelta().transposed(),
                       tilted ? wheel->angleDelta() : wheel->angleDelta().transposed(), wheel->buttons(),
                       modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier), wheel->phase(), wheel->inverted(),
                       wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(watched, &across);
    // Qt passes a notch that the window system sent on to the parents where it is ignored, but
    // never one sent from here: the notch itself must say whether anything here took it.
    wheel->setAccepted(across.isAccepted());
    return true;
}

#include "moc_wheelnotches.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
