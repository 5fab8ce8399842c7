#pragma once

#include <QString>
#include <QStringList>

// The name of those given that a name written is most likely a slip for: one letter wrong, missing,
// added, or two swapped, for every three letters of it, ignoring case; the first of the nearest
// where several are as near. Empty where none is that near, or where the name is one of them.
QString nearestName(const QString &written, const QStringList &names);

// "did you mean ColCount?" where a name is near, else what there is: "it has A, B and C", or
// "it has none" where there is nothing. For the end of a message.
QString meantOrThere(const QString &written, const QStringList &names, const QString &there);
