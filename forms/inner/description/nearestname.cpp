/*
 * Finds the known name closest to a misspelt one and words the hint that ends an error message.
 * The hint falls back to listing the known names when nearestName returns nothing, be it for an
 * empty name, an exact match or one too far off.
 */
#include "nearestname.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The edits from one to the other: letters replaced, removed, added, or two neighbours swapped.
qsizetype slipDistance(QStringView a, QStringView b)
{
    // Cell (i, j) holds the edits between the first i letters of a and the first j of b, so row
    // and column 0 stand for an empty prefix.
    const qsizetype rows = a.size() + 1;
    const qsizetype columns = b.size() + 1;
    std::vector<qsizetype> d(static_cast<size_t>(rows * columns));
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype & { return d[static_cast<size_t>((i * columns) + j)]; };
    for (qsizetype i = 0; i < rows; ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j < columns; ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i < rows; ++i) {
        for (qsizetype j = 1; j < columns; ++j) {
            const qsizetype cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            // Without this step a swap would cost two replacements: "ab" to "ba" counts 1 here
            // instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(rows - 1, columns - 1);
}

} // namespace

QString nearestName(const QString &written, const QStringList &names)
{
    if (written.isEmpty() || names.contains(written))
        return {};
    const QString folded = written.toCaseFolded();
    // A name of 8 letters may be 2 edits off, one of 2 letters still 1.
    const qsizetype allowed = std::max<qsizetype>(1, written.size() / 3);
    QString nearest;
    // Starting one above the limit means that only distances within it are taken.
    qsizetype nearestDistance = allowed + 1;
    for (const QString &name : names) {
        const qsizetype distance = slipDistance(folded, name.toCaseFolded());
        if (distance < nearestDistance) {
            nearest = name;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QString meantOrThere(const QString &written, const QStringList &names, const QString &there)
{
    const QString meant = nearestName(written, names);
    if (!meant.isEmpty())
        return u"did you mean %1?"_s.arg(meant);
    if (names.isEmpty())
        return u"%1 none"_s.arg(there);
    if (names.size() == 1)
        return u"%1 %2"_s.arg(there, names.first());
    return u"%1 %2 and %3"_s.arg(there, names.first(names.size() - 1).join(u", "_s), names.last());
}
