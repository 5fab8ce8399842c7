#pragma once

#include <QMetaMethod>
#include <QObject>

class QWidget;

// Calls a form's handler, with the control that raised the event, when the control's event
// signal fires. Owned by the control.
class EventBinding : public QObject
{
    Q_OBJECT

public:
    EventBinding(QObject *control, QWidget *form, const QMetaMethod &handler);

    // Calls a handler of the form. What the handler throws ends it, not the program: the message
    // is shown over the form (HandlerFailure), and the program goes on. Returns whether the form
    // outlived its handler, which may destroy it.
    static bool call(QWidget *form, const QMetaMethod &handler, QObject *sender);

public slots:
    void fire();

private:
    QWidget *m_form;
    QMetaMethod m_handler;
};
