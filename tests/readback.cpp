/*
 * Judges a built form in two ways: readBackDifference() reads its properties, connections,
 * stacking and tab order and holds them against the description, while qtsDifference() has Qt's
 * builder fill a second form and compares the two forms. Both stop at the first difference and
 * return it as a sentence, so an empty string means agreement. They share no state, but
 * readBackDifference() takes connections off the controls it is given, so whatever still needs
 * their signals has to run before it.
 */
#include "readback.h"

#include "componentregistry.h"
#include "tbitbtn.h"
#include "tform.h"

#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QScrollArea>

using namespace Qt::StringLiterals;

// Goes from the coarse to the fine: which controls there are, then the form's properties, then
// each control's properties and connections, and last the stacking and tab order. The later steps
// rely on the first, as they pair built and described controls by index.
QString readBackDifference(const Element &described, const TForm &form, const QList<QWidget *> &built,
                           const ComponentRegistry &components)
{
    const Element *ui = described.ui();
    if (!ui)
        return u"no <ui>"_s;
    const Element *formElement = ui->child(u"widget");
    if (!formElement)
        return u"no form"_s;
    QList<const Element *> controls;
    for (const Element &child : formElement->children)
        if (child.is(u"widget"))
            controls.append(&child);

    QStringList builtNames;
    QStringList describedNames;
    for (const QWidget *control : built)
        builtNames.append(control->objectName());
    for (const Element *control : controls)
        describedNames.append(control->attribute(u"name"));
    // Equal lists mean equal count, names and order, which lets the loop over the controls pair
    // built[i] with controls[i] without a range check. Label1 Button1 built for Button1 Label1 is
    // therefore a difference already.
    if (builtNames != describedNames)
        return u"controls %1 built for %2"_s.arg(builtNames.join(u' '), describedNames.join(u' '));
    // The controls in the order they are stacked, bottom first.
    QStringList stackedNames;
    // QObject::children() holds sibling widgets in stacking order, as raise() and lower() move a
    // widget within it. The filter drops children that are none of the built controls.
    for (const QObject *child : form.clientArea()->widget()->children())
        if (builtNames.contains(child->objectName()))
            stackedNames.append(child->objectName());

    const auto check = [&](const QWidget &widget, const Element &element, bool isForm) -> QString {
        if (QLatin1StringView(widget.metaObject()->className()) != element.attribute(u"class"))
            return u"%1 is a %2"_s.arg(widget.objectName(), QLatin1StringView(widget.metaObject()->className()));
        // setProperty() with a name the class does not declare adds a dynamic property rather than
        // setting a declared one, so a value that missed its property shows up here.
        if (!widget.dynamicPropertyNames().isEmpty())
            return u"%1 has the dynamic property %2"_s.arg(widget.objectName(),
                                                           QString::fromLatin1(widget.dynamicPropertyNames().first()));
        for (const Element &property : element.children) {
            if (!property.is(u"property"))
                continue;
            const QString name = property.attribute(u"name");
            const Element &value = property.children.first();
            const QString where = widget.objectName() + u'.' + name;
            // Lowered, so that longLong and longlong take the same branch. The strings below
            // compare value.text rather than the trimmed text, because blanks are part of a
            // string's value.
            const QString kind = value.name.toLower();
            const QString trimmed = value.text.trimmed();
            // A part that is absent counts as 0: a rect without an x is expected at x 0.
            const auto number = [&](QStringView part) {
                const Element *given = value.child(part);
                return given ? given->text.trimmed().toInt() : 0;
            };
            // QLabel declares no meta-object property for its buddy, so the lookup below would
            // reject the name; the buddy is compared by its object name instead.
            if (name == u"buddy") {
                const auto *label = qobject_cast<const QLabel *>(&widget);
                if (!label || !label->buddy() || label->buddy()->objectName() != trimmed)
                    return u"%1 is not %2"_s.arg(where, trimmed);
                continue;
            }
            const QMetaProperty meta =
                widget.metaObject()->property(widget.metaObject()->indexOfProperty(name.toLatin1().constData()));
            // indexOfProperty() gives -1 for an unknown name, and property(-1) an invalid
            // QMetaProperty, which is caught here before it is read.
            if (!meta.isValid())
                return u"%1 is no property"_s.arg(where);
            const QVariant read = meta.read(&widget);
            bool same = false;
            if (kind == u"number" || kind == u"uint" || kind == u"longlong" || kind == u"ulonglong") {
                same = read.toLongLong() == trimmed.toLongLong();
            } else if (kind == u"double") {
                same = read.toDouble() == trimmed.toDouble();
            } else if (kind == u"bool") {
                same = read.toBool() == (trimmed == u"true");
            } else if (kind == u"string" && meta.metaType() == QMetaType::fromType<QColor>()) {
                // Compared as colours, not as text: a property given as red reads back as #ff0000
                // when turned into a string, though both are the same colour.
                same = read.value<QColor>() == QColor::fromString(value.text);
            } else if (kind == u"string" && name == u"text" && value.text.isEmpty()
                       && qobject_cast<const TBitBtn *>(&widget)) {
                // An empty caption is none, which a button of a kind supplies.
                same = read.toString().isEmpty() || static_cast<const TBitBtn &>(widget).kind() != TBitBtn::bkCustom;
            } else if (kind == u"string") {
                same = read.toString() == value.text;
            } else if (kind == u"cstring") {
                same = read.toByteArray() == value.text.toUtf8();
            } else if (kind == u"enum" || kind == u"set") {
                const QMetaEnum enumeration = meta.enumerator();
                int expected = 0;
                // A key may carry its scope, which section() cuts off: Qt::AlignLeft|Qt::AlignTop
                // gives 0x01 | 0x20 = 0x21. An empty text has no keys and leaves 0, the value of a
                // set without flags.
                for (const QString &key : value.text.split(u'|', Qt::SkipEmptyParts))
                    expected |= enumeration.keyToValue(key.trimmed().section(u"::"_s, -1).toLatin1().constData());
                same = read.toInt() == expected;
            } else if (kind == u"color") {
                const QString alpha = value.attribute(u"alpha");
                same = read.value<QColor>()
                    == QColor(number(u"red"), number(u"green"), number(u"blue"),
                              alpha.isEmpty() ? 255 : alpha.trimmed().toInt());
            } else if (kind == u"rect" && isForm) {
                // For the form only the size is compared; the x and y that its rect gives are not
                // looked at.
                same = widget.size() == QSize(number(u"width"), number(u"height"));
            } else if (kind == u"rect") {
                same = read.toRect() == QRect(number(u"x"), number(u"y"), number(u"width"), number(u"height"));
            } else if (kind == u"size") {
                same = read.toSize() == QSize(number(u"width"), number(u"height"));
            } else if (kind == u"point") {
                same = read.toPoint() == QPoint(number(u"x"), number(u"y"));
            } else if (kind == u"font") {
                const QFont font = read.value<QFont>();
                // Starts as true because only the parts the description names are compared, and
                // one part that differs keeps it false through the rest. A font without parts
                // agrees with whatever font is read.
                same = true;
                for (const Element &part : value.children) {
                    const QString partName = part.name.toLower();
                    const bool on = part.text.trimmed() == u"true";
                    if (partName == u"family")
                        same = same && (part.text.isEmpty() || font.family() == part.text);
                    else if (partName == u"pointsize" && part.text.trimmed().toInt() > 0)
                        same = same && font.pointSize() == part.text.trimmed().toInt();
                    else if (partName == u"pointsize")
                        continue; // none, as Qt writes a size in pixels
                    else if (partName == u"bold")
                        same = same && font.bold() == on;
                    else if (partName == u"italic")
                        same = same && font.italic() == on;
                    else if (partName == u"underline")
                        same = same && font.underline() == on;
                    else if (partName == u"strikeout")
                        same = same && font.strikeOut() == on;
                    else if (partName == u"kerning")
                        same = same && font.kerning() == on;
                    else
                        return u"%1 has the font part %2, which reads back as nothing"_s.arg(where, partName);
                }
            } else {
                return u"%1 has a <%2>, which reads back as nothing"_s.arg(where, value.name);
            }
            if (!same)
                return u"%1 reads back as %2, where the description gives %3"_s.arg(
                    where, read.toString(), QString::fromUtf8(Element(value).written()));
        }
        return {};
    };
    if (QString difference = check(form, *formElement, true); !difference.isEmpty())
        return difference;

    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *control = built[i];
        if (QString difference = check(*control, *controls[i], false); !difference.isEmpty())
            return difference;
        // No connection but those the control makes itself; the check takes them off. QObject's own
        // signals are Qt's bookkeeping.
        const ComponentRegistry::Component *component = components.find(controls[i]->attribute(u"class"));
        // disconnect() without a receiver tells whether the signal had a connection, not how many.
        // A new control of the same class gives the answer to expect, so the class has to be
        // registered for the pointer from find() to be usable.
        const std::unique_ptr<QWidget> fresh(component->make(nullptr));
        const QMetaObject *meta = control->metaObject();
        for (int m = QObject::staticMetaObject.methodCount(); m < meta->methodCount(); ++m) {
            const QMetaMethod method = meta->method(m);
            if (method.methodType() == QMetaMethod::Signal
                && QObject::disconnect(control, method, nullptr, {})
                    != QObject::disconnect(fresh.get(), method, nullptr, {}))
                return u"%1.%2 has a connection of its own"_s.arg(control->objectName(),
                                                                  QLatin1StringView(method.methodSignature()));
        }
    }

    // The stacking order, bottom first, and the tab order, as given.
    QStringList stacked;
    for (const Element &child : formElement->children)
        if (child.is(u"zorder")) {
            // A repeated name counts where it comes last, as if each entry raised its control: A,
            // B, A leaves B, A.
            stacked.removeAll(child.text.trimmed());
            stacked.append(child.text.trimmed());
        }
    qsizetype below = -1;
    for (const QString &name : stacked) {
        // Positions have to rise: with A, B, C stacked from the bottom, the entries C, A give 2
        // and then 0, so A is reported as stacked below C. Controls without an entry are not
        // checked.
        const qsizetype at = stackedNames.indexOf(name);
        if (at < below)
            return u"%1 is stacked below %2"_s.arg(name, stackedNames.value(below));
        below = at;
    }
    if (const Element *tabStops = ui->child(u"tabstops")) {
        // The next control that Tab reaches, past the widgets inside the previous one.
        const auto nextControl = [&](const QWidget *previous) {
            const QWidget *next = previous->nextInFocusChain();
            // The focus chain is a ring that passes through the form, so the walk ends there at
            // the latest; getting the form back means that no further control takes Tab.
            while (next != &form && !(built.contains(next) && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            return next;
        };
        const QWidget *previous = nullptr;
        for (const Element &tabStop : tabStops->children) {
            const QWidget *control = built.value(builtNames.indexOf(tabStop.text.trimmed()));
            // The first tab stop has no predecessor and only starts the comparison; what follows
            // the last one is not checked.
            if (previous && nextControl(previous) != control)
                return u"%1 does not follow %2 in the tab order"_s.arg(tabStop.text, previous->objectName());
            previous = control;
        }
    }
    return {};
}

QString qtsDifference(const QByteArray &description, const FormFactory &makeForm, const TForm &layer,
                      const QList<QWidget *> &controls, const ComponentRegistry &components)
{
    const ForQtsBuilder forQt = forQtsBuilder(Element::parse(description));
    // Qt's builder fills a form of its own, new from the factory, so that the layer's form stays
    // as it was built for the comparison.
    const std::unique_ptr<TForm> qts = makeForm();
    const QtsBuild build = buildWithQt(*qts, forQt.description.written(), components);
    if (!build.error.isEmpty())
        return u"Qt's builder refuses it: "_s + build.error;
    // A warning counts as a difference even where the form was built; the forms are compared only
    // after a build without errors or warnings.
    if (!build.warnings.isEmpty())
        return u"Qt's builder warns: "_s + build.warnings.join(u"; "_s);
    return formDifference(layer, controls, *qts, forQt);
}
