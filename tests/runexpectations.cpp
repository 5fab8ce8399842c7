/*
 * Moves the --expect pairs from the command line into one table of texts, from which the lookups
 * answer. take() has to run before them, since a name not stored reads as empty, which point() and
 * rect() take as no expectation. Numbers are parsed only at the lookup, so a malformed one throws
 * there.
 */
#include "runexpectations.h"

#include <QHash>
#include <QList>

#include <cstring>
#include <stdexcept>
#include <string>

namespace RunExpectations {

namespace {

QHash<QString, QString> &expectations()
{
    static QHash<QString, QString> values;
    return values;
}

QList<int> numbers(const char *name, qsizetype count)
{
    QList<int> result;
    bool ok = true;
    for (const QString &part : value(name).split(u',')) {
        result.append(part.toInt(&ok));
        // Each toInt() overwrites ok, so without this stop the good 4 in "x,4" would hide the bad
        // x.
        if (!ok)
            break;
    }
    if (!ok || result.size() != count)
        throw std::invalid_argument("--expect " + std::string(name) + "=" + value(name).toStdString() + " is not "
                                    + std::to_string(count) + " whole numbers");
    return result;
}

} // namespace

void take(int &argc, char **argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expect") == 0 && i + 1 < argc) {
            const QString assignment = QString::fromLocal8Bit(argv[++i]);
            // Only the first equals sign divides: "a=b=c" stores "b=c" under "a". A repeated name
            // keeps its last value.
            expectations().insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}

QString value(const char *name)
{
    return expectations().value(QString::fromLatin1(name));
}

std::optional<QPoint> point(const char *name)
{
    if (value(name).isEmpty())
        return {};
    const QList<int> n = numbers(name, 2);
    return QPoint(n[0], n[1]);
}

std::optional<QRect> rect(const char *name)
{
    if (value(name).isEmpty())
        return {};
    const QList<int> n = numbers(name, 4);
    return QRect(n[0], n[1], n[2], n[3]);
}

} // namespace RunExpectations
