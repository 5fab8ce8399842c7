/*
 * Builds a bare form from a description with QUiLoader, Qt's own builder, and tells in words where
 * the result departs from the same form built by the layer. A description first goes through
 * forQtsBuilder, which rewrites a copy so that Qt's builder reads it as the layer does, and sets
 * aside the empty sets it takes out. buildWithQt then loads text into the form it is given,
 * collecting what Qt logs meanwhile. formDifference walks the rewritten description's elements
 * over both forms and stops at the first mismatch; the sets put aside are checked on the layer's
 * form alone.
 */
#include "qtsbuilder.h"

#include "componentregistry.h"
#include "tform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QUiLoader>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// QUiLoader, making the form given and the components by their class names.
class RegisteredLoader : public QUiLoader
{
public:
    RegisteredLoader(TForm &form, const ComponentRegistry &components)
        : m_form(form)
        , m_components(components)
    {
    }

    // The first request without a parent is answered with the caller's form, whatever class name
    // is asked for, so nothing new is made for it. Later requests go to the registry, and class
    // names it lacks go to Qt's own implementation.
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        QWidget *widget = nullptr;
        if (!parent && !m_formTaken) {
            m_formTaken = true;
            widget = &m_form;
        } else if (const ComponentRegistry::Component *component = m_components.find(className)) {
            widget = component->make(parent);
        } else {
            return QUiLoader::createWidget(className, parent, name);
        }
        // The two branches above bypass the base method, which would have set the name.
        // formDifference finds the controls by it.
        widget->setObjectName(name);
        return widget;
    }

private:
    TForm &m_form;
    const ComponentRegistry &m_components;
    // Keeps a second request without a parent from being handed the same form again.
    bool m_formTaken = false;
};

// A message handler is a plain function and can carry no state, so the list it fills is reached
// through this pointer. It is set only while buildWithQt has the handler installed.
QStringList *warningsSeen = nullptr;

void keepWarning(QtMsgType /*type*/, const QMessageLogContext & /*context*/, const QString &message)
{
    // The message type is ignored, so debug and info messages land in the list too, and none of
    // them is printed.
    warningsSeen->append(message);
}

// The form's widget element, and its controls' elements.
Element *formOf(Element &description)
{
    // The description must hold a ui element with a widget child, as neither is checked for here.
    // The pointer returned leads into the ui element's list of children and holds only while that
    // list is left unchanged.
    Element *ui = description.ui();
    const auto widget = std::ranges::find_if(ui->children, [](const Element &e) { return e.is(u"widget"); });
    return &*widget;
}

// The layer drops blanks around a number, a truth value, an enumerator or a name: Qt's builder
// takes them as part of the value, and reads " true" as false, " TBitBtn::bkClose\n" as no key.
void dropBlanks(Element &element)
{
    // Elements with children are left alone, and so are string and family, whose blanks belong to
    // the text. Thus a bool of " true" becomes "true", while a string of " OK " keeps both blanks.
    if (element.children.isEmpty() && !element.is(u"string") && !element.is(u"family"))
        element.text = element.text.trimmed();
    for (Element &child : element.children)
        dropBlanks(child);
}

// The order in which the layer applies each class's properties, as its documentation gives
// it, whatever order the description gives them in: Qt's builder applies them in the order
// written, so that the same caption and kind give another button, and a font written after
// FontHeight undoes it. The form's class applies those of TForm.
const QStringList &appliedOrder(const QString &className)
{
    static const QStringList common = {u"geometry"_s,
                                       u"enabled"_s,
                                       u"toolTip"_s,
                                       u"statusTip"_s,
                                       u"whatsThis"_s,
                                       u"accessibleName"_s,
                                       u"accessibleDescription"_s};
    static const QStringList button = common + QStringList{u"text"_s, u"font"_s, u"OnClick"_s};
    static const QStringList label = common + QStringList{u"text"_s,       u"alignment"_s, u"wordWrap"_s,  u"font"_s,
                                                          u"FontHeight"_s, u"Color"_s,     u"FontColor"_s, u"buddy"_s};
    static const std::map<QString, QStringList> orders = {
        {u"TForm"_s,
         {u"geometry"_s, u"windowTitle"_s, u"accessibleName"_s, u"accessibleDescription"_s, u"font"_s, u"FontHeight"_s,
          u"Left"_s, u"Top"_s, u"PixelsPerInch"_s, u"TextHeight"_s, u"OnCreate"_s}},
        {u"TLabel"_s, label},
        // The fuzzer's label of its own, with a whole number wider than an int.
        {u"TTallyLabel"_s, label + QStringList{u"Tally"_s}},
        {u"TButton"_s, button},
        {u"TBitBtn"_s, button + QStringList{u"Kind"_s}},
        {u"TStringGrid"_s,
         common
             + QStringList{u"font"_s, u"ColCount"_s, u"RowCount"_s, u"FixedCols"_s, u"FixedRows"_s,
                           u"DefaultColWidth"_s, u"DefaultRowHeight"_s, u"FixedColor"_s, u"Options"_s}},
    };
    const auto found = orders.find(className);
    // A class without an entry stops the run instead of passing with an arbitrary order, so a
    // component new to the descriptions needs its list added above.
    if (found == orders.cend())
        throw std::logic_error("no order of properties is stated for " + className.toStdString());
    return found->second;
}

void orderProperties(Element &widget, const QString &className)
{
    const QStringList &order = appliedOrder(className);
    // A property missing from the list gets place -1 and so sorts ahead of the listed ones.
    const auto place = [&](const Element &property) { return order.indexOf(property.attribute(u"name")); };
    QList<Element> properties;
    QList<Element> rest;
    for (const Element &child : widget.children)
        (child.is(u"property") ? properties : rest).append(child);
    // For a label written as FontHeight, font, text the places are 11, 10 and 7, which gives text,
    // font, FontHeight. The stable sort keeps properties of equal place in their written order.
    std::ranges::stable_sort(properties, {}, place);
    // The other children, the controls among them, follow in the order written, since their order
    // decides how the controls are stacked.
    widget.children = properties + rest;
}

// The layer reads a set of none as no flags: Qt's builder makes every flag of it.
QStringList takeEmptySets(Element &widget)
{
    QStringList taken;
    QList<Element> kept;
    for (const Element &child : widget.children) {
        // The check for children comes first because first() needs a list that is not empty.
        // Blanks alone inside the set count as empty.
        const bool emptySet = child.is(u"property") && !child.children.isEmpty() && child.children.first().is(u"set")
            && child.children.first().text.trimmed().isEmpty();
        // The name is kept as widget.property, such as StringGrid1.Options, which formDifference
        // later splits at the dot.
        if (emptySet)
            taken.append(widget.attribute(u"name") + u'.' + child.attribute(u"name"));
        else
            kept.append(child);
    }
    widget.children = kept;
    return taken;
}

// The controls of a form in the order of its focus chain, and in the order they are stacked.
QStringList focusChainOf(const QWidget &form, const QStringList &names)
{
    QStringList chain;
    // The focus chain is a ring, so the walk ends on coming back to the form. Widgets not in the
    // list of names, such as the inner parts of a control, are passed over.
    for (const QWidget *widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain())
        if (names.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain.append(widget->objectName());
    return chain;
}

QStringList stackingOf(const QWidget &parent, const QStringList &names)
{
    QStringList stacked;
    // Qt keeps child widgets in their stacking order, the bottom one first. Only direct children
    // are seen, so the caller must pass the widget that holds the controls.
    for (const QObject *child : parent.children())
        if (names.contains(child->objectName()))
            stacked.append(child->objectName());
    return stacked;
}

// Puts a value into words for a failure message. QVariant has no text for a rectangle, so one at
// 24,16 of size 105 by 49 is written "24,16 105x49".
QString text(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QFont>())
        return value.value<QFont>().toString();
    if (value.metaType() == QMetaType::fromType<QRect>()) {
        const QRect r = value.toRect();
        return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return value.toString();
}

} // namespace

QtsBuild buildWithQt(TForm &form, const QByteArray &description, const ComponentRegistry &components)
{
    QtsBuild build;
    // No Qt Designer plugin: the loader would load every one on the library paths.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    RegisteredLoader loader(form, components);
    // The loader reads the paths while it is constructed, so they are put back at once for
    // whatever else loads plugins.
    QCoreApplication::setLibraryPaths(libraryPaths);
    loader.setTranslationEnabled(false);
    // QBuffer works on an array that it can point to and that is not const, hence the copy, which
    // must outlive the buffer.
    QByteArray text = description;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    // The list is set before the handler is installed and cleared after the old handler is back,
    // so keepWarning never meets a null pointer.
    warningsSeen = &build.warnings;
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    QWidget *built = loader.load(&buffer);
    qInstallMessageHandler(before);
    warningsSeen = nullptr;
    // Only the very form passed in counts as success. The error is never left empty on failure, as
    // "no form" stands in where the loader gives no reason.
    if (built != &form)
        build.error = loader.errorString().isEmpty() ? u"no form"_s : loader.errorString();
    return build;
}

QStringList departures()
{
    // One entry for each rewriting that forQtsBuilder makes: dropBlanks, orderProperties and
    // takeEmptySets. A change to those steps needs a change here.
    return {u"blanks around a number, a truth value, an enumerator or a name are dropped"_s,
            u"properties apply in the order their class publishes them"_s, u"a set of none is no flags"_s};
}

ForQtsBuilder forQtsBuilder(const Element &description)
{
    ForQtsBuilder forQt{.description = description, .noFlags = {}};
    dropBlanks(forQt.description);
    Element &formWidget = *formOf(forQt.description);
    orderProperties(formWidget, u"TForm"_s);
    forQt.noFlags += takeEmptySets(formWidget);
    // Only widgets directly under the form are treated, the same depth that formDifference
    // compares.
    for (Element &control : formWidget.children) {
        if (!control.is(u"widget"))
            continue;
        orderProperties(control, control.attribute(u"class"));
        forQt.noFlags += takeEmptySets(control);
    }
    // orderControls(formWidget, tabOrderOf(forQt.description));
    return forQt;
}

QString formDifference(const TForm &layer, const QList<QWidget *> &controls, const TForm &qts,
                       const ForQtsBuilder &described)
{
    // The cast lets formOf serve a const description; the element is only read here.
    const Element &formElement = *formOf(const_cast<Element &>(described.description));
    QStringList names;
    for (const QWidget *control : controls)
        names.append(control->objectName());
    const auto compare = [&](const QWidget &ours, const QWidget &theirs, const Element &widget,
                             bool isForm) -> QString {
        // Only properties that the description names are compared, so a default that differs
        // elsewhere goes unreported.
        for (const Element &property : widget.children) {
            if (!property.is(u"property"))
                continue;
            const QString name = property.attribute(u"name");
            const QString where = ours.objectName() + u'.' + name;
            // The two forms have separate controls, so the buddy pointers always differ and the
            // buddies' names are compared instead. The cast requires that a widget described with
            // a buddy is a QLabel.
            if (name == u"buddy") {
                const auto buddyOf = [](const QWidget &label) {
                    const QWidget *buddy = static_cast<const QLabel &>(label).buddy();
                    return buddy ? buddy->objectName() : QString();
                };
                if (buddyOf(ours) != buddyOf(theirs))
                    return u"%1 is %2, where Qt's builder makes it %3"_s.arg(where, buddyOf(ours), buddyOf(theirs));
                continue;
            }
            // The property is looked up on one widget and read from both, so both must be of the
            // same class.
            const QMetaProperty meta =
                ours.metaObject()->property(ours.metaObject()->indexOfProperty(name.toLatin1().constData()));
            QVariant mine = meta.read(&ours);
            QVariant qtsOwn = meta.read(&theirs);
            // Qt's builder gives the form the size of its geometry alone, and so does the layer.
            if (isForm && name == u"geometry") {
                mine = mine.toRect().size();
                qtsOwn = qtsOwn.toRect().size();
            }
            if (mine != qtsOwn)
                return u"%1 is %2, where Qt's builder makes it %3"_s.arg(where, text(mine), text(qtsOwn));
        }
        return {};
    };
    if (QString difference = compare(layer, qts, formElement, true); !difference.isEmpty())
        return difference;
    for (const Element &widget : formElement.children) {
        if (!widget.is(u"widget"))
            continue;
        const QString name = widget.attribute(u"name");
        // The names run parallel to the controls. A name not found gives index -1, for which
        // value() returns null, and the control is then reported as missing from the layer.
        const QWidget *ours = controls.value(names.indexOf(name));
        const QWidget *theirs = qts.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (!ours || !theirs)
            return u"%1 is made by %2 alone"_s.arg(name, ours ? u"the layer"_s : u"Qt's builder"_s);
        if (QString difference = compare(*ours, *theirs, widget, false); !difference.isEmpty())
            return difference;
    }
    for (const QString &property : described.noFlags) {
        // The part before the dot names the form or one of its controls, and the part after it the
        // property. Qt's form is not asked, since the property was taken out of its description.
        const QWidget *ours = property.section(u'.', 0, 0) == layer.objectName()
            ? &layer
            : controls.value(names.indexOf(property.section(u'.', 0, 0)));
        if (ours->property(property.section(u'.', 1).toLatin1().constData()).toInt() != 0)
            return u"%1 has flags, where the description gives none"_s.arg(property);
    }
    // The layer's controls may sit on a widget inside the form, so their parent is taken from the
    // first of them. Without controls there is no parent, and the stacking is not compared.
    const QWidget *parent = controls.isEmpty() ? nullptr : controls.first()->parentWidget();
    if (focusChainOf(layer, names) != focusChainOf(qts, names))
        return u"the focus chain goes %1, where Qt's builder makes it go %2"_s.arg(
            focusChainOf(layer, names).join(u' '), focusChainOf(qts, names).join(u' '));
    if (parent && stackingOf(*parent, names) != stackingOf(qts, names))
        return u"the controls stack %1 from the bottom, where Qt's builder stacks them %2"_s.arg(
            stackingOf(*parent, names).join(u' '), stackingOf(qts, names).join(u' '));
    return {};
}
