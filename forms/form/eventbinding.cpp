#include "eventbinding.h"

#include "tobject.h"

EventBinding::EventBinding(QObject *control, QObject *form, const QMetaMethod &handler)
    : QObject(control)
    , m_form(form)
    , m_handler(handler)
{
}

void EventBinding::fire()
{
    m_handler.invoke(m_form, Qt::DirectConnection, Q_ARG(TObject *, parent()));
}
