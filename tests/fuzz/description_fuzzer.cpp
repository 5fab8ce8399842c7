// Reads each input as the description of a plain form with the standard components, and one of
// the fuzzer's own, and builds the form it describes: as it stands where its first byte is even,
// and otherwise as the choices of a description that it makes, of those controls with numbers
// inside and outside the ranges their classes publish, with parts of their places that are no
// numbers or lie beyond Qt's largest size, and with a stacking order that may name what is no
// control. A description that forms refuse ends in FormError; one they take builds a form that
// holds what the description gives, read back property by property, and that Qt's own builder
// builds alike; a made one is refused exactly where one of its values is not taken. Anything
// else that escapes, a form that differs, and any fault the sanitizers see, is a finding.
#include "componentregistry.h"
#include "description.h"
#include "descriptionxml.h"
#include "formbuilder.h"
#include "formerror.h"
#include "published.h"
#include "readback.h"
#include "standardcomponents.h"
#include "tform.h"
#include "tlabel.h"

#include <QApplication>
#include <QByteArray>
#include <QScrollArea>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

char programName[] = "description_fuzzer";
char *programArguments[] = {programName, nullptr};

// A component of the fuzzer's own with a whole number wider than an int, in ranges beyond one.
class TTallyLabel : public TLabel
{
    Q_OBJECT
    Q_CLASSINFO("Published", "Tally -5000000000..-1 1..5000000000")
    Q_PROPERTY(qlonglong Tally MEMBER m_tally)

public:
    using TLabel::TLabel;

private:
    qlonglong m_tally = 1;
};

// Qt's largest widget size, which bounds the parts of a place.
constexpr qint64 largestSize = (1 << 24) - 1;

// The input's bytes read as choices, 0 once they are used up.
class Choices
{
public:
    Choices(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    // One of COUNT.
    int of(int count) { return count > 0 ? int(next() % unsigned(count)) : 0; }
    qint64 number()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | next();
        return qint64(bits);
    }

private:
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A whole number's text for a value that takes LEAST to MOST: inside, at either end, just beyond,
// far beyond, beyond an int, or no number at all.
QString anyNumberText(Choices &choices, qint64 least, qint64 most)
{
    switch (choices.of(9)) {
    case 0:
        return QString::number(least + qint64(quint64(choices.number()) % quint64(most - least + 1)));
    case 1:
        return QString::number(least);
    case 2:
        return QString::number(most);
    case 3:
        return QString::number(least - 1);
    case 4:
        return QString::number(most + 1);
    case 5:
        return QString::number(qint32(choices.number()));
    case 6:
        return QString::number(choices.number());
    case 7:
        return u" %1\n"_s.arg(least);
    default: {
        static const QStringList notNumbers = {u""_s, u"x"_s, u"12x"_s, u"1.5"_s, u"0x10"_s, u"- 3"_s, u"+"_s};
        return notNumbers[choices.of(int(notNumbers.size()))];
    }
    }
}

// Such a text, where of the numbers a control is given one at most lies far above its least
// (LARGE, once one does), which keeps a grid of many rows from having many columns too, and each
// input cheap.
QString numberText(Choices &choices, qint64 least, qint64 most, bool &large)
{
    QString text = anyNumberText(choices, least, most);
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    constexpr qint64 near = 8;
    if (ok && number >= least && number <= most && number - least > near) {
        if (large)
            text = QString::number(least + (number - least) % near);
        large = true;
    }
    return text;
}

// Whether a whole number's text gives an int that lies from LEAST to MOST.
bool takes(const QString &text, qint64 least, qint64 most)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= least && number <= most;
}

// A description made of the input's choices, and whether every value it gives is taken.
std::pair<QByteArray, bool> madeDescription(Choices &choices, const ComponentRegistry &components)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    bool taken = true;
    // Whether a number of the control lies far above its least.
    bool large = false;
    const auto place = [&] {
        xml.writeStartElement(u"property"_s);
        xml.writeAttribute(u"name"_s, u"geometry"_s);
        xml.writeStartElement(u"rect"_s);
        for (const QString part : {u"x"_s, u"y"_s, u"width"_s, u"height"_s}) {
            const bool size = part == u"width" || part == u"height";
            const qint64 least = size ? 0 : -largestSize;
            // Mostly a place that a form holds.
            const QString value = choices.of(4) != 0 ? QString::number(size ? 10 + choices.of(200) : choices.of(300))
                                                     : numberText(choices, least, largestSize, large);
            taken = taken && takes(value, least, largestSize);
            xml.writeTextElement(part, value);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // Each whole number the class publishes, of an int or wider, some of them given.
    const auto numbers = [&](const QMetaObject &meta) {
        for (const PublishedProperty &published : publishedProperties(meta)) {
            const QString kind = valueKindOf(published.property);
            const bool wide = kind == u"longlong";
            if ((kind != u"number" && !wide) || published.name == "geometry" || choices.of(2) == 0)
                continue;
            QList<std::pair<qint64, qint64>> ranges = published.ranges;
            if (ranges.isEmpty())
                ranges = {
                    wide ? std::pair(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
                         : std::pair<qint64, qint64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())};
            const auto [least, most] = ranges[choices.of(int(ranges.size()))];
            const QString value = numberText(choices, least, most, large);
            bool ok = false;
            const qint64 number = wide ? value.trimmed().toLongLong(&ok) : value.trimmed().toInt(&ok);
            taken = taken && ok && std::ranges::any_of(ranges, [number](const std::pair<qint64, qint64> &range) {
                        return number >= range.first && number <= range.second;
                    });
            xml.writeStartElement(u"property"_s);
            xml.writeAttribute(u"name"_s, QString::fromLatin1(published.name));
            xml.writeTextElement(kind, value);
            xml.writeEndElement();
        }
    };
    xml.writeStartDocument();
    xml.writeStartElement(u"ui"_s);
    xml.writeAttribute(u"version"_s, u"4.0"_s);
    xml.writeTextElement(u"class"_s, u"TForm"_s);
    xml.writeStartElement(u"widget"_s);
    xml.writeAttribute(u"class"_s, u"TForm"_s);
    xml.writeAttribute(u"name"_s, u"Form1"_s);
    place();
    numbers(TForm::staticMetaObject);
    const QList<const QMetaObject *> &classes = components.classes();
    const int count = 1 + choices.of(4);
    for (int i = 0; i < count; ++i) {
        const QMetaObject *meta = classes[choices.of(int(classes.size()))];
        xml.writeStartElement(u"widget"_s);
        xml.writeAttribute(u"class"_s, QLatin1StringView(meta->className()));
        xml.writeAttribute(u"name"_s, u"Control%1"_s.arg(i + 1));
        large = false;
        place();
        numbers(*meta);
        xml.writeEndElement();
    }
    // Now and then a stacking order, which names a control, or one there is not, or none.
    for (int order = choices.of(3); order > 0; --order) {
        const int named = choices.of(count + 2);
        const QString name = named < count ? u"Control%1"_s.arg(named + 1) : named == count ? u"Control9"_s : QString();
        taken = taken && named < count;
        xml.writeTextElement(u"zorder"_s, name);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return {text, taken};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int count = 1;
        return new QApplication(count, programArguments);
    }();
    static_cast<void>(application);
    static const ComponentRegistry components = [] {
        ComponentRegistry components = standardComponents();
        components.add<TTallyLabel>();
        return components;
    }();
    QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::optional<bool> taken;
    if (size > 0 && data[0] % 2 == 1) {
        Choices choices(data + 1, size - 1);
        std::tie(text, taken) = madeDescription(choices, components);
    }
    TForm form;
    QList<QWidget *> controls;
    try {
        const Description description(text, TForm::staticMetaObject, components.classes());
        controls = buildForm(&form, form.clientArea()->widget(), description, components);
    } catch (const FormError &error) {
        // Refused, as it should be, in a line that says why, where it gives a value not taken.
        if (taken.value_or(false)) {
            std::fprintf(stderr, "a description whose values are all taken is refused: %s\n%s\n", error.what(),
                         text.constData());
            std::abort();
        }
        return 0;
    }
    if (taken && !*taken) {
        std::fprintf(stderr, "a description with a value not taken is read:\n%s\n", text.constData());
        std::abort();
    }
    static const FormFactory bareForm = [] { return std::make_unique<TForm>(); };
    QString difference = readBackDifference(Element::parse(text), form, controls, components);
    if (difference.isEmpty())
        difference = qtsDifference(text, bareForm, form, controls, components);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "the form built differs: %s\n%s\n", qPrintable(difference), text.constData());
        std::abort();
    }
    return 0;
}

#include "description_fuzzer.moc"
