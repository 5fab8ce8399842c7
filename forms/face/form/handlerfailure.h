#pragma once

#include <QString>

class QWidget;

// What a handler threw, shown as desktop class libraries show it: in a message box over the
// handler's form, with the application's title, which the user closes to go on.
class HandlerFailure
{
public:
    static void show(QWidget *form, const QString &message);
    // The title of the message boxes: the application's display name, unless one is set here.
    static void setTitle(const QString &title);
    static QString title();
};
