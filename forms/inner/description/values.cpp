#include "values.h"

#include "formerror.h"
#include "nearestname.h"
#include "published.h"
#include "xmlelement.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMetaEnum>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A value as a message names it, an empty one too.
QString theValue(const QString &text)
{
    return text.isEmpty() ? u"an empty value"_s : u"the value "_s + text;
}

// A part's value as a message names it.
QString partValue(const QString &text)
{
    return text.isEmpty() ? u"nothing"_s : text;
}

// Qt's largest widget size, which bounds every size and place of a description.
constexpr int largestSize = (1 << 24) - 1;

// A whole number of a type, with the blanks around it that XML may put there.
template <class Number> std::optional<Number> wholeNumber(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    Number value{};
    if constexpr (std::is_same_v<Number, int>)
        value = trimmed.toInt(&ok);
    else if constexpr (std::is_same_v<Number, uint>)
        value = trimmed.toUInt(&ok);
    else if constexpr (std::is_same_v<Number, qlonglong>)
        value = trimmed.toLongLong(&ok);
    else
        value = trimmed.toULongLong(&ok);
    // A sign on an unsigned number is no number of it.
    if (ok && !std::is_signed_v<Number> && trimmed.startsWith(u'-'))
        ok = false;
    return ok ? std::optional<Number>(value) : std::nullopt;
}

QVariant readWholeNumber(const QString &kind, const QString &text, const PublishedProperty &published,
                         const QString &where, const QString &className)
{
    const auto given = [&](auto number) -> QVariant {
        if (!number)
            throw FormError(u"%1 has %2, which is no whole number of <%3>"_s.arg(where, theValue(text), kind));
        return QVariant::fromValue(*number);
    };
    QVariant value;
    if (kind == u"uint")
        value = given(wholeNumber<uint>(text));
    else if (kind == u"longlong")
        value = given(wholeNumber<qlonglong>(text));
    else if (kind == u"ulonglong")
        value = given(wholeNumber<qulonglong>(text));
    else
        value = given(wholeNumber<int>(text));
    // The ranges a class publishes fit a signed 64-bit number; so do the numbers they take.
    const bool beyond = kind == u"ulonglong" && value.toULongLong() > qulonglong(std::numeric_limits<qint64>::max());
    if (!published.ranges.isEmpty() && (beyond || !published.takes(value.toLongLong())))
        throw FormError(
            u"%1 is %2, where %3 takes %4"_s.arg(where, value.toString(), className, published.rangesText()));
    return value;
}

// The enumerators of an enum or set as the builder reads them: each key of the property's own
// enumeration, with no scope or with the scope of its class. A set of none has no flags.
int enumerators(const QMetaProperty &property, const QString &where, const QString &text, bool isSet)
{
    const QMetaEnum enumeration = property.enumerator();
    const QString scope = QLatin1StringView(enumeration.scope());
    const QString trimmed = text.trimmed();
    if (isSet && trimmed.isEmpty())
        return 0;
    const QStringList keys = isSet ? trimmed.split(u'|') : QStringList{trimmed};
    int value = 0;
    for (const QString &given : keys) {
        const QString key = given.trimmed();
        QString bare = key;
        for (const QString &allowed :
             {scope + u"::"_s, scope + u"::"_s + QLatin1StringView(enumeration.enumName()) + u"::"_s}) {
            if (key.startsWith(allowed))
                bare = key.mid(allowed.size());
        }
        bool known = false;
        const int keyValue = enumeration.keyToValue(bare.toLatin1().constData(), &known);
        if (!known || bare.contains(u':')) {
            QStringList names;
            for (int i = 0; i < enumeration.keyCount(); ++i)
                names.append(QLatin1StringView(enumeration.key(i)));
            // One of its enumerators, given with another class's scope.
            const QString last = bare.section(u':', -1);
            const QString meant = names.contains(last) ? u"did you mean %1::%2?"_s.arg(scope, last)
                                                       : meantOrThere(bare, names, u"it has"_s);
            throw FormError(u"%1 has %2, which %3::%4 does not have: %5"_s.arg(
                where, theValue(key), scope, QLatin1StringView(enumeration.enumName()), meant));
        }
        value |= keyValue;
    }
    return value;
}

// The parts of each compound value, and the numbers each part takes: a widget's sizes, and the
// places of its edges, lie within what Qt's widgets take.
struct Part {
    Part(QString partName, int least, int most)
        : name(std::move(partName))
        , range(least, most)
    {
    }
    QString name;
    std::pair<int, int> range;
};
const QList<Part> &partsOf(QStringView kind)
{
    static const QHash<QString, QList<Part>> parts = {
        {u"rect"_s,
         {{u"x"_s, -largestSize, largestSize},
          {u"y"_s, -largestSize, largestSize},
          {u"width"_s, 0, largestSize},
          {u"height"_s, 0, largestSize}}},
        {u"size"_s, {{u"width"_s, 0, largestSize}, {u"height"_s, 0, largestSize}}},
        {u"point"_s, {{u"x"_s, -largestSize, largestSize}, {u"y"_s, -largestSize, largestSize}}},
        {u"color"_s, {{u"red"_s, 0, 255}, {u"green"_s, 0, 255}, {u"blue"_s, 0, 255}}},
        // A point size of 0 or less is none, as Qt writes a font sized in pixels.
        {u"font"_s,
         {{u"family"_s, 0, 0},
          {u"pointsize"_s, -largestSize, 1000},
          {u"bold"_s, 0, 0},
          {u"italic"_s, 0, 0},
          {u"underline"_s, 0, 0},
          {u"strikeout"_s, 0, 0},
          {u"kerning"_s, 0, 0}}},
    };
    static const QList<Part> none;
    const auto found = parts.constFind(kind.toString());
    return found == parts.cend() ? none : *found;
}

// A value's, or with a name a part's, truth value.
bool truthValue(const QString &text, const QString &where, const QString &part = {})
{
    const QString trimmed = text.trimmed();
    if (trimmed == u"true" || trimmed == u"false")
        return trimmed == u"true";
    if (part.isEmpty())
        throw FormError(u"%1 has %2, which is neither true nor false"_s.arg(where, theValue(text)));
    throw FormError(u"%1 has %2 for its <%3>, which is neither true nor false"_s.arg(where, partValue(text), part));
}

// A compound value's parts by name; a part that is not given is 0, as the builder has it, or for
// a font not given at all.
QHash<QString, QString> readParts(const XmlElement &value, const QString &kind, const QString &where)
{
    const QList<Part> &parts = partsOf(kind);
    QHash<QString, QString> given;
    for (const XmlElement &element : value.children) {
        const QString name = element.name.toLower();
        const auto part = std::ranges::find(parts, name, &Part::name);
        if (part == parts.cend())
            element.refuseIn(where);
        element.allowAttributes(where, {});
        element.plainText(where + u'.' + name);
        if (given.contains(name))
            throw FormError(u"%1 has its <%2> twice"_s.arg(where, element.name));
        if (kind == u"font" && name != u"pointsize") {
            // The family as it stands, the rest truth values.
            given.insert(name,
                         name == u"family" ? element.text : QVariant(truthValue(element.text, where, name)).toString());
            continue;
        }
        const std::optional<int> number = wholeNumber<int>(element.text);
        const auto [least, most] = part->range;
        if (!number || *number < least || *number > most)
            throw FormError(
                u"%1 has %2 for its <%3>, where %4 to %5 are taken"_s.arg(where, partValue(element.text), name)
                    .arg(least)
                    .arg(most));
        given.insert(name, QString::number(*number));
    }
    return given;
}

QVariant compoundValue(const XmlElement &value, const QString &kind, const QString &where)
{
    const QHash<QString, QString> parts = readParts(value, kind, where);
    const auto number = [&](const QString &part) { return parts.value(part).toInt(); };
    if (kind == u"rect")
        return QRect(number(u"x"_s), number(u"y"_s), number(u"width"_s), number(u"height"_s));
    if (kind == u"size")
        return QSize(number(u"width"_s), number(u"height"_s));
    if (kind == u"point")
        return QPoint(number(u"x"_s), number(u"y"_s));
    if (kind == u"color") {
        const QString alpha = value.attribute(u"alpha");
        const std::optional<int> opacity = alpha.isNull() ? std::optional(255) : wholeNumber<int>(alpha);
        if (!opacity || *opacity < 0 || *opacity > 255)
            throw FormError(u"%1 has %2 for its alpha, where 0 to 255 are taken"_s.arg(where, partValue(alpha)));
        return QColor(number(u"red"_s), number(u"green"_s), number(u"blue"_s), *opacity);
    }
    // A font sets what it gives, and takes the rest from where it is used.
    QFont font;
    if (!parts.value(u"family"_s).isEmpty())
        font.setFamily(parts.value(u"family"_s));
    if (number(u"pointsize"_s) > 0)
        font.setPointSize(number(u"pointsize"_s));
    const auto flag = [&](const QString &part, void (QFont::*set)(bool)) {
        if (parts.contains(part))
            (font.*set)(parts.value(part) == u"true");
    };
    flag(u"bold"_s, &QFont::setBold);
    flag(u"italic"_s, &QFont::setItalic);
    flag(u"underline"_s, &QFont::setUnderline);
    flag(u"strikeout"_s, &QFont::setStrikeOut);
    flag(u"kerning"_s, &QFont::setKerning);
    return font;
}

} // namespace

QVariant readValue(const XmlElement &value, const PublishedProperty &published, const QString &where,
                   const QString &className)
{
    const QString kind = value.name.toLower();
    const QString takes = valueKindOf(published.property);
    // A colour may also be given by its name, and a buddy by a text.
    const bool colourName = takes == u"color" && kind == u"string";
    const bool buddyText = published.namesControl() && kind == u"string";
    if (kind != takes && !colourName && !buddyText)
        throw FormError(u"%1 is given a <%2>, where it takes a <%3>"_s.arg(where, value.name, takes));
    if (kind == u"string" || published.namesControl())
        value.allowAttributes(where, {u"notr", u"comment", u"extracomment", u"id"});
    else if (kind == u"color")
        value.allowAttributes(where, {u"alpha"});
    else
        value.allowAttributes(where, {});
    if (!partsOf(kind).isEmpty())
        return compoundValue(value, kind, where);
    const QString text = value.plainText(where);
    if (published.namesControl())
        return text.trimmed();
    if (colourName) {
        const QColor colour = QColor::fromString(text);
        if (!colour.isValid())
            throw FormError(u"%1 has the colour %2, which is none"_s.arg(where, text));
        return colour;
    }
    if (kind == u"string")
        return text;
    if (kind == u"cstring")
        return text.toUtf8();
    if (kind == u"bool")
        return truthValue(text, where);
    if (kind == u"double") {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            throw FormError(u"%1 has %2, which is no number"_s.arg(where, theValue(text)));
        return number;
    }
    if (kind == u"enum" || kind == u"set") {
        QVariant enumerated(enumerators(published.property, where, text, kind == u"set"));
        if (!enumerated.convert(published.property.metaType()))
            throw FormError(u"%1 cannot hold its value %2"_s.arg(where, text));
        return enumerated;
    }
    return readWholeNumber(kind, text, published, where, className);
}

bool holdsValue(const QVariant &read, const QVariant &written)
{
    if (written.metaType() != QMetaType::fromType<QFont>())
        return read == written;
    // A font holds each part that was given; the rest it takes from where it is used.
    const auto given = written.value<QFont>();
    const auto held = read.value<QFont>();
    const uint parts = given.resolveMask();
    const auto same = [&](QFont::ResolveProperties part, auto value) {
        return !(parts & part) || std::invoke(value, held) == std::invoke(value, given);
    };
    return same(QFont::FamilyResolved, &QFont::family) && same(QFont::SizeResolved, &QFont::pointSizeF)
        && same(QFont::WeightResolved, &QFont::bold) && same(QFont::StyleResolved, &QFont::italic)
        && same(QFont::UnderlineResolved, &QFont::underline) && same(QFont::StrikeOutResolved, &QFont::strikeOut)
        && same(QFont::KerningResolved, &QFont::kerning);
}

QString valueText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return u"%1, %2, %3 x %4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case QMetaType::QSize:
        return u"%1 x %2"_s.arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return u"%1, %2"_s.arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::QColor:
        return value.value<QColor>().name(QColor::HexArgb);
    case QMetaType::QFont:
        return value.value<QFont>().toString();
    default:
        return value.toString();
    }
}

namespace {

const QHash<QString, QFont::ResolveProperties> &fontParts()
{
    static const QHash<QString, QFont::ResolveProperties> parts = {
        {u"family"_s, QFont::FamilyResolved},       {u"pointsize"_s, QFont::SizeResolved},
        {u"bold"_s, QFont::WeightResolved},         {u"italic"_s, QFont::StyleResolved},
        {u"underline"_s, QFont::UnderlineResolved}, {u"strikeout"_s, QFont::StrikeOutResolved},
        {u"kerning"_s, QFont::KerningResolved},
    };
    return parts;
}

} // namespace

QStringList partsOf(const QMetaProperty &property)
{
    if (property.metaType() != QMetaType::fromType<QFont>())
        return {};
    QStringList parts = fontParts().keys();
    parts.sort();
    return parts;
}

bool givesPart(const QVariant &value, const QString &part)
{
    if (value.metaType() != QMetaType::fromType<QFont>())
        return true;
    const auto found = fontParts().constFind(part);
    return found != fontParts().cend() && (value.value<QFont>().resolveMask() & *found);
}
