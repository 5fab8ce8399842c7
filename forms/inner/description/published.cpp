/*
 * Turns the Q_CLASSINFO entries of a class into checked data, throwing FormError at the first
 * declaration that does not fit the class. publishedProperties walks the inheritance chain and has
 * each "Published" entry parsed and checked against the meta-object, where valueKindOf decides
 * whether a type can be given at all. newControl needs that list for the same class, since it
 * accepts starting values only for properties found in it.
 */
#include "published.h"

#include "formerror.h"

#include <QMetaClassInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isWholeNumber(const QString &kind)
{
    return kind == u"number" || kind == u"uint" || kind == u"longlong" || kind == u"ulonglong";
}

// One declaration: the name, then its ranges.
PublishedProperty declared(const QMetaObject &meta, const QString &declaration)
{
    const QString className = QLatin1StringView(meta.className());
    const QStringList words = declaration.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        throw FormError(u"%1 publishes a property without a name"_s.arg(className));
    PublishedProperty published{.name = words.first().toLatin1(), .property = {}, .ranges = {}};
    // The lookup covers inherited properties too, so a class may publish one that its base class
    // has but leaves unpublished.
    const int index = meta.indexOfProperty(published.name.constData());
    if (index < 0)
        throw FormError(u"%1 publishes %2, which is no property of it"_s.arg(className, words.first()));
    published.property = meta.property(index);
    const QString kind = valueKindOf(published.property);
    if (!published.property.isWritable())
        throw FormError(u"%1 publishes %2, which cannot be written"_s.arg(className, words.first()));
    if (kind.isEmpty())
        throw FormError(u"%1 publishes %2, of the type %3, which descriptions cannot give"_s.arg(
            className, words.first(), QLatin1StringView(published.property.typeName())));
    static const QRegularExpression range(u"^(-?\\d+)\\.\\.(-?\\d+)$"_s);
    for (const QString &word : words.sliced(1)) {
        const QRegularExpressionMatch match = range.match(word);
        // Both flags stay false when the word does not match, and toLongLong clears them when a
        // number overflows, so one check below catches both. The bounds are qint64 even for a
        // ulonglong property.
        bool leastOk = false;
        bool mostOk = false;
        const qint64 least = match.hasMatch() ? match.captured(1).toLongLong(&leastOk) : 0;
        const qint64 most = match.hasMatch() ? match.captured(2).toLongLong(&mostOk) : 0;
        // Tested before the form of the word, so that any extra word after a text property is
        // answered with the rule that it takes no ranges.
        if (!isWholeNumber(kind))
            throw FormError(u"%1 publishes %2 with the range %3, where only a whole number takes ranges: %2 is "
                            "published as \"%2\""_s.arg(className, words.first(), word));
        if (!leastOk || !mostOk)
            throw FormError(u"%1 publishes %2 with the range %3, where a whole number's range is written as "
                            "LEAST..MOST, such as 1..10"_s.arg(className, words.first(), word));
        // The message shows the bounds exchanged: for "10..1" it proposes "1..10". A range of one
        // number, such as "0..0", passes.
        if (least > most)
            throw FormError(u"%1 publishes %2 with the range %3, whose least is above its most: it is written as "
                            "%4..%5"_s.arg(className, words.first(), word)
                                .arg(most)
                                .arg(least));
        published.ranges.append({least, most});
    }
    return published;
}

} // namespace

bool PublishedProperty::takes(qint64 number) const
{
    // Both ends belong to a range: 1..256 takes 1 and 256 but not 0 or 257.
    return ranges.isEmpty() || std::ranges::any_of(ranges, [number](const auto &range) {
               return number >= range.first && number <= range.second;
           });
}

QString PublishedProperty::rangesText() const
{
    QStringList texts;
    for (const auto &[least, most] : ranges)
        texts.append(least == most ? u"%1 only"_s.arg(least) : u"%1 to %2"_s.arg(least).arg(most));
    return texts.join(u" or "_s);
}

QList<PublishedProperty> publishedProperties(const QMetaObject &meta)
{
    // Prepending while climbing to the superclasses leaves the root class first, which gives the
    // order in which properties are applied.
    QList<const QMetaObject *> classes;
    for (const QMetaObject *each = &meta; each; each = each->superClass())
        classes.prepend(each);
    QList<PublishedProperty> published;
    for (const QMetaObject *each : classes) {
        // classInfoCount includes inherited entries, and starting at the offset skips them.
        // Starting at 0 would read a base class's entries again for each subclass and report them
        // as published twice.
        for (int i = each->classInfoOffset(); i < each->classInfoCount(); ++i) {
            const QMetaClassInfo info = each->classInfo(i);
            if (qstrcmp(info.name(), "Published") != 0)
                continue;
            // The declaring class is passed, not the one asked about, so a base class cannot
            // publish a property that only a subclass has.
            PublishedProperty property = declared(*each, QString::fromLatin1(info.value()));
            // This also refuses a subclass that repeats what its base class publishes. The message
            // names the class asked about, which may be derived from the one with the repeated
            // entry.
            if (std::ranges::find(published, property.name, &PublishedProperty::name) != published.cend())
                throw FormError(u"%1 publishes %2 twice"_s.arg(QLatin1StringView(meta.className()),
                                                               QLatin1StringView(property.name)));
            published.append(std::move(property));
        }
    }
    return published;
}

QString valueKindOf(const QMetaProperty &property)
{
    // Enumerations and object pointers have type ids of their own, which the switch below would
    // send to its default, so they are sorted out first.
    if (property.isEnumType())
        return property.isFlagType() ? u"set"_s : u"enum"_s;
    // A control, given by its name.
    if (property.metaType().flags() & QMetaType::PointerToQObject)
        return u"cstring"_s;
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return u"bool"_s;
    case QMetaType::Int:
        return u"number"_s;
    case QMetaType::UInt:
        return u"uint"_s;
    case QMetaType::LongLong:
        return u"longlong"_s;
    case QMetaType::ULongLong:
        return u"ulonglong"_s;
    case QMetaType::Double:
        return u"double"_s;
    case QMetaType::QString:
        return u"string"_s;
    case QMetaType::QByteArray:
        return u"cstring"_s;
    case QMetaType::QRect:
        return u"rect"_s;
    case QMetaType::QSize:
        return u"size"_s;
    case QMetaType::QPoint:
        return u"point"_s;
    case QMetaType::QColor:
        return u"color"_s;
    case QMetaType::QFont:
        return u"font"_s;
    default:
        return {};
    }
}

namespace {

// The "New" entries of the most derived class that gives any.
QStringList newEntries(const QMetaObject &meta)
{
    // Levels are not merged: a subclass with a single "New" entry replaces all those of its base
    // classes, while one with none inherits the nearest set.
    for (const QMetaObject *level = &meta; level; level = level->superClass()) {
        QStringList entries;
        for (int i = level->classInfoOffset(); i < level->classInfoCount(); ++i)
            if (QByteArrayView(level->classInfo(i).name()) == "New")
                entries.append(QString::fromUtf8(level->classInfo(i).value()));
        if (!entries.isEmpty())
            return entries;
    }
    return {};
}

} // namespace

NewControl newControl(const QMetaObject &meta, const QList<PublishedProperty> &published)
{
    const QString className = QLatin1StringView(meta.className());
    NewControl made;
    // The search starts at the most derived class, so a subclass can change an inherited size, or
    // drop it by declaring an empty one.
    const int sizeIndex = meta.indexOfClassInfo("NewSize");
    const QString size = sizeIndex < 0 ? QString() : QString::fromUtf8(meta.classInfo(sizeIndex).value());
    if (!size.isEmpty()) {
        const QStringList sides = size.split(u'x');
        bool wide = false;
        bool high = false;
        // value() yields an empty string for a missing side, so "75" fails as a number instead of
        // reading past the list. The count refuses "75x25x1", and isEmpty() a side of zero or
        // less, as in "0x25".
        made.size = {sides.value(0).toInt(&wide), sides.value(1).toInt(&high)};
        if (sides.size() != 2 || !wide || !high || made.size.isEmpty())
            throw FormError(u"%1 gives a new one the size \"%2\", where it is written as Q_CLASSINFO(\"NewSize\", "
                            "\"75x25\")"_s.arg(className, size));
    }
    for (const QString &entry : newEntries(meta)) {
        const QString name = entry.section(u' ', 0, 0);
        const auto found = std::ranges::find(published, name.toLatin1(), &PublishedProperty::name);
        // The end of the list is tested before found is used. An unpublished name gets an empty
        // kind and so ends in the same error as an unsuitable type. Of the whole numbers only
        // "number" passes, not "uint" or the longer ones.
        const QString kind =
            found == published.cend() || found->namesControl() ? QString() : valueKindOf(found->property);
        if (kind != u"string" && kind != u"enum" && kind != u"number")
            throw FormError(u"%1 gives a new one %2, which is no text, enumerator or number it publishes: it declares "
                            "Q_CLASSINFO(\"New\", \"text Button1\")"_s.arg(className, name));
        // Everything after the first space is the value, so "text Button 1" gives "Button 1", and
        // an entry with no space gives an empty value.
        made.properties.append({.name = name, .kind = kind, .value = entry.section(u' ', 1)});
    }
    return made;
}
