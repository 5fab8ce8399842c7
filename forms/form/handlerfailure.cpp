#include "handlerfailure.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

QString givenTitle;

} // namespace

void HandlerFailure::show(QWidget *form, const QString &message)
{
    // A message shows as a sentence, ending in a full stop where it ends in a word.
    const bool endsInWord = !message.isEmpty() && message.back().isLetterOrNumber();
    QMessageBox box(QMessageBox::Critical, title(), endsInWord ? message + u'.' : message, QMessageBox::Ok, form);
    box.exec();
}

void HandlerFailure::setTitle(const QString &title)
{
    givenTitle = title;
}

QString HandlerFailure::title()
{
    return givenTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : givenTitle;
}
