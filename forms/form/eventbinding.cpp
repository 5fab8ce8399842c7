/*
 * Calls a form's handler through the meta-object and shows what it throws in a message, so that
 * the handler's exception does not travel on into Qt's signal delivery.
 */
#include "eventbinding.h"

#include "handlerfailure.h"
#include "tobject.h"

#include <QWidget>

#include <exception>

using namespace Qt::StringLiterals;

EventBinding::EventBinding(QObject *control, QWidget *form, const QMetaMethod &handler)
    : QObject(control)
    , m_form(form)
    , m_handler(handler)
{
}

void EventBinding::call(QWidget *form, const QMetaMethod &handler, QObject *sender)
{
    try {
        // Direct, so the handler runs on this stack, where the catch clauses can reach its
        // exceptions.
        handler.invoke(form, Qt::DirectConnection, Q_ARG(TObject *, sender));
    } catch (const std::exception &error) {
        HandlerFailure::show(form, QString::fromUtf8(error.what()));
    } catch (...) {
        HandlerFailure::show(
            form, u"%1 ended with an exception of no known kind"_s.arg(QLatin1StringView(handler.methodSignature())));
    }
}

void EventBinding::fire()
{
    call(m_form, m_handler, parent());
}

#include "moc_eventbinding.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
