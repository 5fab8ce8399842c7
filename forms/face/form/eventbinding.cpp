#include "eventbinding.h"

#include "handlerfailure.h"
#include "tobject.h"

#include <QPointer>
#include <QWidget>

#include <exception>

using namespace Qt::StringLiterals;

EventBinding::EventBinding(QObject *control, QWidget *form, const QMetaMethod &handler)
    : QObject(control)
    , m_form(form)
    , m_handler(handler)
{
}

bool EventBinding::call(QWidget *form, const QMetaMethod &handler, QObject *sender)
{
    // A handler may destroy its form, and throw after it.
    const QPointer<QWidget> alive(form);
    try {
        handler.invoke(form, Qt::DirectConnection, Q_ARG(TObject *, sender));
    } catch (const std::exception &error) {
        HandlerFailure::show(alive, QString::fromUtf8(error.what()));
    } catch (...) {
        HandlerFailure::show(
            alive, u"%1 ended with an exception of no known kind"_s.arg(QLatin1StringView(handler.methodSignature())));
    }
    return !alive.isNull();
}

void EventBinding::fire()
{
    // The handler may destroy the form, and with it this binding.
    const QMetaMethod handler = m_handler;
    call(m_form, handler, parent());
}

#include "moc_eventbinding.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
