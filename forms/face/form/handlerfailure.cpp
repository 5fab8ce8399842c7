#include "handlerfailure.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QString givenTitle;

} // namespace

void HandlerFailure::show(QWidget *form, const QString &message)
{
    // A message shows as a sentence, ending in a full stop where it ends in a word.
    const bool endsInWord = !message.isEmpty() && message.back().isLetterOrNumber();
    // On the heap, as the form may be destroyed while the box is open, and the box with it: exec()
    // then returns.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, title(), endsInWord ? message + u'.' : message, QMessageBox::Ok, form);
    // As written, the same line as on standard error: a message may hold what looks like markup.
    box->setTextFormat(Qt::PlainText);
    box->exec();
    delete box.data();
}

void HandlerFailure::setTitle(const QString &title)
{
    givenTitle = title;
}

QString HandlerFailure::title()
{
    return givenTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : givenTitle;
}
