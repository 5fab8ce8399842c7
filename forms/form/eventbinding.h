#pragma once

#include <QMetaMethod>
#include <QObject>

// Calls a form's handler, with the control that raised the event, when the
// control's event signal fires. Owned by the control.
class EventBinding : public QObject
{
    Q_OBJECT

public:
    EventBinding(QObject *control, QObject *form, const QMetaMethod &handler);

public slots:
    void fire();

private:
    QObject *m_form;
    QMetaMethod m_handler;
};
