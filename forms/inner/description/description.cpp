/*
 * Turns the XML text of a form description into a checked Description and throws a FormError at
 * the first thing that the form or its components cannot take. The text becomes a tree of
 * elements, and readUi hands each child of <ui> to the method for its kind or checks it against a
 * static table of rules. The form and its controls both pass through readWidget, which matches
 * their properties with those that their class publishes. Names that point at controls are
 * gathered on the way and checked last, since they may stand before the control that they name.
 */
#include "description.h"

#include "formerror.h"
#include "nearestname.h"
#include "values.h"
#include "xmlelement.h"

#include <QFont>
#include <QHash>
#include <QMetaObject>
#include <QRegularExpression>
#include <QVersionNumber>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An element that forms make nothing of, as Qt's builder reads it: the attributes it may have,
// and the elements it may hold, or a text where it holds none.
struct Aside {
    // checkAside compares these with case, so an attribute in another spelling is refused.
    QStringList attributes;
    // An empty list makes the element a leaf, in which any child element is refused. The rules
    // pointed at are not owned and must outlive this one.
    QList<std::pair<QString, const Aside *>> children;
};

// What Qt Designer keeps for itself and for generated code, by the name of its element.
const QList<std::pair<QString, const Aside *>> &keptAside()
{
    // The rules are static because they point at one another and are handed out by address. This
    // one, with neither attributes nor children, serves for every element that holds a bare text.
    static const Aside text;
    static const Aside stringValue{.attributes = {u"notr"_s, u"comment"_s, u"extracomment"_s, u"id"_s}, .children = {}};
    static const Aside include{.attributes = {u"location"_s, u"impldecl"_s}, .children = {}};
    static const Aside resource{.attributes = {u"location"_s}, .children = {}};
    static const Aside layoutDefault{.attributes = {u"spacing"_s, u"margin"_s}, .children = {}};
    // Shared by the <slots> of the description itself and the <slots> of a custom widget.
    static const Aside methods{.attributes = {}, .children = {{u"signal"_s, &text}, {u"slot"_s, &text}}};
    // Lists plain kinds of value alone, so a <designerdata> property that holds a <rect>, for
    // example, is refused.
    static const Aside property{.attributes = {u"name"_s, u"stdset"_s},
                                .children = {{u"bool"_s, &text},
                                             {u"cstring"_s, &text},
                                             {u"enum"_s, &text},
                                             {u"set"_s, &text},
                                             {u"string"_s, &stringValue},
                                             {u"number"_s, &text},
                                             {u"float"_s, &text},
                                             {u"double"_s, &text},
                                             {u"longlong"_s, &text},
                                             {u"uint"_s, &text},
                                             {u"ulonglong"_s, &text}}};
    static const Aside size{.attributes = {}, .children = {{u"width"_s, &text}, {u"height"_s, &text}}};
    static const Aside header{.attributes = {u"location"_s}, .children = {}};
    static const Aside toolTip{.attributes = {u"name"_s}, .children = {}};
    static const Aside stringSpecification{.attributes = {u"name"_s, u"type"_s, u"notr"_s}, .children = {}};
    static const Aside specifications{
        .attributes = {},
        .children = {{u"tooltip"_s, &toolTip}, {u"stringpropertyspecification"_s, &stringSpecification}}};
    static const Aside customWidget{.attributes = {},
                                    .children = {{u"class"_s, &text},
                                                 {u"extends"_s, &text},
                                                 {u"header"_s, &header},
                                                 {u"sizehint"_s, &size},
                                                 {u"addpagemethod"_s, &text},
                                                 {u"container"_s, &text},
                                                 {u"pixmap"_s, &text},
                                                 {u"slots"_s, &methods},
                                                 {u"propertyspecifications"_s, &specifications}}};
    static const Aside customWidgets{.attributes = {}, .children = {{u"customwidget"_s, &customWidget}}};
    static const Aside includes{.attributes = {}, .children = {{u"include"_s, &include}}};
    static const Aside resources{.attributes = {u"name"_s}, .children = {{u"include"_s, &resource}}};
    static const Aside designerData{.attributes = {}, .children = {{u"property"_s, &property}}};
    // The elements that may stand directly below <ui>; the rules that are missing here, such as
    // that of <header>, apply only inside the element that lists them.
    static const QList<std::pair<QString, const Aside *>> kept = {
        {u"class"_s, &text},
        {u"author"_s, &text},
        {u"comment"_s, &text},
        {u"exportmacro"_s, &text},
        {u"pixmapfunction"_s, &text},
        {u"layoutdefault"_s, &layoutDefault},
        {u"layoutfunction"_s, &layoutDefault},
        {u"slots"_s, &methods},
        {u"includes"_s, &includes},
        {u"resources"_s, &resources},
        {u"designerdata"_s, &designerData},
        {u"customwidgets"_s, &customWidgets},
    };
    return kept;
}

// Serves every level: readUi passes the top-level table, checkAside the children of the rule it is
// at. Null means that the element has no place there, and the caller decides what follows.
const Aside *asideOf(const XmlElement &element, const QList<std::pair<QString, const Aside *>> &rules)
{
    const auto found = std::ranges::find_if(rules, [&](const auto &rule) { return element.is(rule.first); });
    return found == rules.cend() ? nullptr : found->second;
}

// Checks an element kept aside, and what it holds, as the builder reads them.
void checkAside(const XmlElement &element, const Aside &rule)
{
    // Goes down the element and its rule side by side. For <designerdata><property
    // name="x"><number>10</number></property></designerdata>, the rule of designerdata leads to
    // that of property, which allows the attribute name, and from there to the bare text rule for
    // number. An attribute on that <number> would be refused.
    const QString owner = u"the description's <%1>"_s.arg(element.name);
    for (const auto &[name, value] : element.attributes)
        if (!rule.attributes.contains(name))
            throw FormError(u"%1 has the attribute %2, which forms do not support"_s.arg(owner, name));
    for (const XmlElement &child : element.children) {
        const Aside *inside = asideOf(child, rule.children);
        // refuseIn must not return, because the rule is dereferenced right after this check.
        if (!inside)
            child.refuseIn(owner);
        checkAside(child, *inside);
    }
}

// Compares names up the chain of superclasses, beginning with the class itself: for QPushButton,
// both "QPushButton" and "QWidget" are found, "QLabel" is not. A null class derives from nothing.
bool derivesFrom(const QMetaObject *meta, QStringView className)
{
    for (; meta; meta = meta->superClass())
        if (QLatin1StringView(meta->className()) == className)
            return true;
    return false;
}

} // namespace

// Reads the elements of one description; the first fault ends the reading with a FormError.
class DescriptionReader
{
public:
    // The reader holds references alone and fills the description in place, so all three arguments
    // must outlive it.
    DescriptionReader(Description &description, const QMetaObject &form, const Description::Components &components)
        : m_description(description)
        , m_form(form)
        , m_components(components)
    {
    }

    void read(const QByteArray &text)
    {
        // As the builder does: the first element named ui, in any case, wherever it stands. No
        // element of a description lies deeper below it than a font's family, in a control's
        // property: one deeper is named as one that the element above it does not hold.
        const std::optional<XmlElement> ui = XmlElement::readFirst(text, u"ui", 6);
        // The tree must be read in full before checkNames runs. A form without a class that fits
        // has thrown inside readForm, so a null meta after readUi can only mean that no <widget>
        // stood below <ui>.
        if (!ui)
            throw FormError(u"the description has no <ui> element"_s);
        readUi(*ui);
        if (!m_description.m_form.meta)
            throw FormError(u"the description's <ui> has no <widget> for its form"_s);
        checkNames();
    }

private:
    // The version and the language may both be left out. A version counts as too old when it
    // compares below 4, as "3.3" does; a text that is no version number parses to a null one,
    // which compares below 4 as well and is refused.
    void readUi(const XmlElement &ui)
    {
        ui.allowAttributes(
            u"the description"_s,
            {u"version", u"language", u"displayname", u"idbasedtr", u"connectslotsbyname", u"stdsetdef", u"stdSetDef"});
        // As the builder refuses them: a description of Qt Designer before Qt 4, or of another language.
        if (ui.hasAttribute(u"version") && QVersionNumber::fromString(ui.attribute(u"version")) < QVersionNumber(4))
            throw FormError(u"the description is of version %1, which Qt Designer wrote before Qt 4"_s.arg(
                ui.attribute(u"version")));
        const QString language = ui.attribute(u"language");
        if (!language.isEmpty() && language.compare(u"c++", Qt::CaseInsensitive) != 0)
            throw FormError(u"the description is written for the language %1, where forms take C++"_s.arg(language));
        // The children may come in any order, so nothing in this loop may rely on the form having
        // been read. Several <tabstops> elements add to one list.
        for (const XmlElement &element : ui.children) {
            if (element.is(u"widget")) {
                // The form's meta doubles as the mark that a form has been read, since readForm
                // stores a form only once its class is known to fit.
                if (m_description.m_form.meta)
                    throw FormError(u"the description has a second form, %1"_s.arg(element.attribute(u"name")));
                readForm(element);
            } else if (element.is(u"tabstops")) {
                readTabStops(element);
            } else if (element.is(u"connections")) {
                // An empty <connections> passes, as Qt Designer writes one into files that connect
                // nothing.
                if (!element.children.isEmpty())
                    throw FormError(
                        u"the description's <connections> holds a <%1>, where controls raise events to handlers "
                        "alone"_s.arg(element.children.first().name));
            } else if (const Aside *aside = asideOf(element, keptAside())) {
                // This goes first because it refuses anything but <customwidget> inside
                // <customwidgets>, so the loop below can take each child for one.
                checkAside(element, *aside);
                if (element.is(u"customwidgets"))
                    for (const XmlElement &customWidget : element.children)
                        checkCustomWidget(customWidget);
            } else {
                element.refuseIn(u"the description"_s);
            }
        }
    }

    void readForm(const XmlElement &widget)
    {
        // The name must match exactly. Where it does not, readWidget gets a null class and returns
        // just the class and the name, which is what the two messages below need; the properties
        // are not looked at, for there is no class to measure them by.
        const bool ofTheForm = widget.attribute(u"class") == QLatin1StringView(m_form.className());
        Description::Control form = readWidget(widget, ofTheForm ? &m_form : nullptr);
        if (form.className.isEmpty())
            throw FormError(u"the description's form %1 has no class, where it is of class %2"_s.arg(
                form.name, QLatin1StringView(m_form.className())));
        if (!form.meta)
            throw FormError(u"the description's form %1 is of class %2, not %3"_s.arg(
                form.name, form.className, QLatin1StringView(m_form.className())));
        // Stored before the children are read, because readControl compares each control's name
        // with the form's, and messages about the children name the form from here. The local form
        // is moved from and must not be used after this.
        m_description.m_form = std::move(form);
        // The <property> elements were read by readWidget already and are passed over here. Names
        // in <zorder> are stored unchecked, since the control may stand further down; checkNames
        // looks at them later.
        for (const XmlElement &element : widget.children) {
            if (element.is(u"widget"))
                readControl(element);
            else if (element.is(u"zorder"))
                m_description.m_stackingOrder.append(element.plainText(m_description.m_form.name).trimmed());
            else if (!element.is(u"property"))
                element.refuseIn(m_description.m_form.name);
        }
    }

    void readControl(const XmlElement &widget)
    {
        // component gives null for an empty class name as well as for an unknown one, so the two
        // cases are told apart afterwards, each with its own message.
        Description::Control control = readWidget(widget, component(widget.attribute(u"class")));
        if (control.className.isEmpty())
            throw FormError(u"%1 has no class, where a control names its component: %2"_s.arg(
                control.name, meantOrThere({}, componentNames(), u"the form's components are"_s)));
        if (!control.meta)
            throw FormError(u"%1 has the unknown class %2, which is none of the form's components (a class of the "
                            "program's own is added with application.components().add<%2>() before the forms are "
                            "created): %3"_s.arg(control.name, control.className,
                                                 meantOrThere(control.className, componentNames(), u"they are"_s)));
        // The control is not in the list yet, so any match is another one. Names must be unique,
        // the form's included, because tab order, stacking order and properties refer to controls
        // by name alone.
        if (control.name == m_description.m_form.name
            || std::ranges::find(m_description.m_controls, control.name, &Description::Control::name)
                != m_description.m_controls.cend())
            throw FormError(u"%1 is the name of two controls"_s.arg(control.name));
        // Runs after readWidget, so a fault in one of the control's properties is reported before
        // a control nested in it.
        for (const XmlElement &element : widget.children) {
            if (element.is(u"widget"))
                throw FormError(u"%1 holds the control %2, where controls sit on the form alone"_s.arg(
                    control.name, element.attribute(u"name")));
            if (!element.is(u"property"))
                element.refuseIn(control.name);
        }
        // Last, because the messages above still use the control's name. Appending in reading
        // order gives the list the order of the description.
        m_description.m_controls.append(std::move(control));
    }

    // The form's widget or a control's, with its properties, of the class given, or of none.
    Description::Control readWidget(const XmlElement &widget, const QMetaObject *meta)
    {
        // With a null class the result carries no more than the class name and the name, neither
        // of them checked, and the caller must refuse it.
        Description::Control control{
            .className = widget.attribute(u"class"), .meta = meta, .name = widget.attribute(u"name"), .properties = {}};
        // Done even without a class, so an attribute that is not supported is reported ahead of an
        // unknown class.
        widget.allowAttributes(control.name, {u"class", u"name", u"native"});
        if (!meta)
            return control;
        if (control.name.isEmpty())
            throw FormError(meta == &m_form ? u"the form's <widget> of class %1 has no name"_s.arg(control.className)
                                            : u"a control of class %1 has no name"_s.arg(control.className));
        // Each control has a field of its name in the form's class.
        static const QRegularExpression identifier(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
        if (!identifier.match(control.name).hasMatch())
            throw FormError(
                u"\"%1\" is no name for a control, which is a C++ identifier, as its field's is"_s.arg(control.name));
        // This refers into the cache m_published, where an insertion may move the entries:
        // publishedBy must not be called again while the list is in use.
        const QList<PublishedProperty> &published = publishedBy(*meta);
        // Each property is kept with its position in the published list, which serves both to find
        // duplicates and to sort.
        QList<std::pair<qsizetype, Description::Property>> given;
        for (const XmlElement &element : widget.children) {
            if (!element.is(u"property"))
                continue;
            const QString name = element.attribute(u"name");
            const QString where = control.name + u'.' + name;
            element.allowAttributes(name.isEmpty() ? control.name : where, {u"name", u"stdset"});
            const auto found = std::ranges::find(published, name.toLatin1(), &PublishedProperty::name);
            // Two different faults end here. If the class has no such property at all, inherited
            // ones included, the message offers names that may have been meant; if it has one but
            // does not publish it, the message lists what can be given instead.
            if (found == published.cend()) {
                QStringList names;
                for (const PublishedProperty &property : published)
                    names.append(QLatin1StringView(property.name));
                if (meta->indexOfProperty(name.toLatin1().constData()) < 0)
                    throw FormError(u"%1 is no property of %2: %3"_s.arg(where, control.className,
                                                                         meantOrThere(name, names, u"it publishes"_s)));
                throw FormError(u"%1 is a property that %2 does not take from a description; it takes %3"_s.arg(
                    where, control.className, names.join(u", "_s)));
            }
            // The position stands for the property from here on: the third one published has order
            // 2, and a second element with order 2 is a duplicate.
            const qsizetype order = found - published.cbegin();
            if (std::ranges::find(given, order, &std::pair<qsizetype, Description::Property>::first) != given.cend())
                throw FormError(u"%1 is given twice"_s.arg(where));
            // Exactly one value element is needed, so that first() below is valid and no second
            // value is passed over in silence.
            if (element.children.isEmpty())
                throw FormError(u"%1 has no value, where it takes a <%2>"_s.arg(where, valueKindOf(found->property)));
            if (element.children.size() > 1)
                throw FormError(u"%1 has two values, <%2> and <%3>, where it takes one"_s.arg(
                    where, element.children[0].name, element.children[1].name));
            QVariant value = readValue(element.children.first(), *found, where, control.className);
            // The control named may not have been read yet, so the name is put aside for
            // checkNames together with the place to report. It has to be taken before the value is
            // moved away below.
            if (found->namesControl())
                m_controlNames.append({where, value.toString()});
            given.append({order, {.published = *found, .value = std::move(value)}});
        }
        // In the order the class publishes them, whatever order the description gives them in.
        std::ranges::sort(given, {}, &std::pair<qsizetype, Description::Property>::first);
        for (auto &[order, property] : given)
            control.properties.append(std::move(property));
        // What replaces a part of another property, its class says, and a description gives one of
        // them: Q_CLASSINFO("Replaces", "FontHeight font pointsize").
        const auto givenValue = [&](const QString &name) -> const QVariant * {
            // The pointer returned leads into control.properties, which must not change while it
            // is in use; null means that the description does not give the property.
            const auto found = std::ranges::find(control.properties, name.toLatin1(),
                                                 [](const Description::Property &p) { return p.published.name; });
            return found == control.properties.cend() ? nullptr : &found->value;
        };
        // The count includes the entries of base classes, so their rules hold for derived controls
        // too. Going through all of them, rather than looking one up by name, lets a class have
        // several "Replaces" entries.
        for (int i = 0; i < meta->classInfoCount(); ++i) {
            if (QByteArrayView(meta->classInfo(i).name()) != "Replaces")
                continue;
            // In the example above, words[0] is FontHeight, the property that replaces; words[1]
            // is font, the property replaced in part; and words[2] is pointsize, the part.
            const QStringList words = QString::fromUtf8(meta->classInfo(i).value()).split(u' ', Qt::SkipEmptyParts);
            // A mistake in the class rather than in the description: it is reported for any
            // control of the class, whether or not the properties concerned are given.
            if (words.size() != 3)
                throw FormError(u"%1 says what replaces what as %2, where it is written as Q_CLASSINFO(\"Replaces\", "
                                "\"FontHeight font pointsize\")"_s.arg(control.className,
                                                                       QString::fromUtf8(meta->classInfo(i).value())));
            // Giving both properties is no fault in itself. FontHeight beside a font that sets
            // only bold passes; FontHeight beside a font with a point size would set the height
            // twice and is refused.
            const QVariant *replaced = givenValue(words[1]);
            if (givenValue(words[0]) && replaced && givesPart(*replaced, words[2]))
                throw FormError(u"%1 gives its %2's <%3> and %4, which replaces it: give one of them"_s.arg(
                    control.name, words[1], words[2], words[0]));
        }
        return control;
    }

    // Works out the list once for each class, since many controls may share one. The key is the
    // address of the meta-object, and the reference returned holds until the next insertion.
    const QList<PublishedProperty> &publishedBy(const QMetaObject &meta)
    {
        auto known = m_published.find(&meta);
        if (known == m_published.end())
            known = m_published.insert(&meta, publishedProperties(meta));
        return *known;
    }

    void readTabStops(const XmlElement &tabStops)
    {
        // Names are trimmed and stored as they come, without a look at the controls, because
        // <tabstops> may stand ahead of the form's <widget>.
        const QString owner = u"the description's <tabstops>"_s;
        tabStops.allowAttributes(owner, {});
        for (const XmlElement &element : tabStops.children) {
            if (!element.is(u"tabstop"))
                element.refuseIn(owner);
            element.allowAttributes(owner, {});
            m_description.m_tabOrder.append(element.plainText(owner).trimmed());
        }
    }

    // An entry that Qt Designer keeps for a control class: it must name the form's class or a
    // component, and a Qt class that that one extends.
    void checkCustomWidget(const XmlElement &customWidget) const
    {
        // checkAside has passed the entry before this runs, so only the contents are left to
        // check. Should <class> or <extends> stand there twice, the last one counts.
        QString className;
        QString extends;
        for (const XmlElement &element : customWidget.children) {
            if (element.is(u"class"))
                className = element.text.trimmed();
            else if (element.is(u"extends"))
                extends = element.text.trimmed();
        }
        if (className.isEmpty())
            throw FormError(u"a <customwidget> of the description names no <class>"_s);
        // The form's own class comes first, as it need not be among the components.
        const QMetaObject *meta = className == QLatin1StringView(m_form.className()) ? &m_form : component(className);
        if (!meta)
            throw FormError(u"the custom widget %1 is neither the form nor a component"_s.arg(className));
        // <extends> may be left out, and it may name any ancestor, not just the direct base: a
        // component derived from QPushButton may say QPushButton or QWidget, but not QLabel.
        if (!extends.isEmpty() && !derivesFrom(meta, extends))
            throw FormError(u"the custom widget %1 extends %2, which %1 does not"_s.arg(className, extends));
    }

    // Names that point at controls, once all of them are known.
    void checkNames() const
    {
        // The form is not in this list, so a tab stop, a stacking entry or a property that names
        // the form itself is refused.
        const auto isControl = [this](const QString &name) {
            return std::ranges::find(m_description.m_controls, name, &Description::Control::name)
                != m_description.m_controls.cend();
        };
        for (const auto &[where, named] : m_controlNames)
            if (!isControl(named))
                throw FormError(u"%1 names %2, which is no control of the form"_s.arg(where, named));
        for (const QString &name : m_description.m_tabOrder) {
            if (name.isEmpty())
                throw FormError(u"a <tabstop> of the description names no control"_s);
            if (!isControl(name))
                throw FormError(u"the description's tab order names %1, which is no control of the form"_s.arg(name));
            // The count takes in the entry at hand, so 1 is the normal case.
            if (m_description.m_tabOrder.count(name) > 1)
                throw FormError(u"the description's tab order names %1 twice"_s.arg(name));
        }
        // Unlike the tab order, this list may name a control more than once.
        for (const QString &name : m_description.m_stackingOrder) {
            if (name.isEmpty())
                throw FormError(u"a <zorder> of the description names no control"_s);
            if (!isControl(name))
                throw FormError(
                    u"the description's stacking order names %1, which is no control of the form"_s.arg(name));
        }
    }

    // The match is exact, case included. Null is no fault here: each caller turns it into a
    // message of its own.
    const QMetaObject *component(const QString &className) const
    {
        const auto found = std::ranges::find_if(
            m_components, [&](const QMetaObject *meta) { return QLatin1StringView(meta->className()) == className; });
        return found == m_components.cend() ? nullptr : *found;
    }

    QStringList componentNames() const
    {
        QStringList names;
        for (const QMetaObject *meta : m_components)
            names.append(QLatin1StringView(meta->className()));
        // Sorted so that a message lists the components in the same order however they were
        // registered.
        names.sort();
        return names;
    }

    Description &m_description;
    const QMetaObject &m_form;
    const Description::Components &m_components;
    // Published properties by class, filled by publishedBy on first use.
    QHash<const QMetaObject *, QList<PublishedProperty>> m_published;
    // For each property value that names a control, where it stands, written as control.property,
    // and the name given; readWidget fills it and checkNames goes through it.
    QList<std::pair<QString, QString>> m_controlNames;
};

Description::Description(const QByteArray &text, const QMetaObject &form, const Components &components)
{
    // The reader lives for this one statement. A fault leaves the constructor as an exception, so
    // no half-read Description comes into being.
    DescriptionReader(*this, form, components).read(text);
}
