// Descriptions written again by Qt's own writer, QFormBuilder, which Qt Designer saves with: the
// layer loads what it writes and builds the same form. Part of the description tests.
#include "componentregistry.h"
#include "description.h"
#include "formerror.h"
#include "loadingforms.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFormBuilder>
#include <QLabel>
#include <QMetaProperty>
#include <QScrollArea>
#include <QSet>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Qt's builder and writer, making the form and the registered components by class name. As Qt
// Designer, it writes the properties that the description it read gave, and of the widgets it
// made alone: not the form's own client area and layout, nor the widgets inside a control.
class RegisteredFormBuilder : public QFormBuilder
{
public:
    explicit RegisteredFormBuilder(const FormFactory &makeForm)
        : m_makeForm(makeForm)
    {
    }

    std::unique_ptr<TForm> read(const QByteArray &description)
    {
        m_given.clear();
        QByteArray text = description;
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        QWidget *built = load(&buffer);
        // What the description gives each widget, as the layer reads it.
        const std::unique_ptr<TForm> bare = m_makeForm();
        const Description read(description, *bare->metaObject(), [](const QString &className) {
            const ComponentRegistry::Component *component = testComponents().find(className);
            return component ? component->meta : nullptr;
        });
        QList<Description::Control> controls = read.controls();
        controls.prepend(read.form());
        for (const Description::Control &control : controls)
            for (const Description::Property &property : control.properties)
                m_given[control.name].insert(QString::fromLatin1(property.published.name));
        return std::unique_ptr<TForm>(static_cast<TForm *>(built));
    }

    QByteArray written(QWidget *form)
    {
        QByteArray text;
        QBuffer buffer(&text);
        buffer.open(QIODevice::WriteOnly);
        save(&buffer, form);
        return text;
    }

protected:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        QWidget *widget = nullptr;
        if (!parent) {
            widget = m_makeForm().release();
        } else if (const ComponentRegistry::Component *component = testComponents().find(className)) {
            widget = component->make(parent);
        } else {
            return nullptr;
        }
        widget->setObjectName(name);
        m_made.insert(widget);
        return widget;
    }

    DomWidget *createDom(QWidget *widget, DomWidget *parent, bool recursive) override
    {
        if (!m_made.contains(widget))
            return nullptr;
        return QFormBuilder::createDom(widget, parent, recursive && !parent);
    }

    DomLayout *createDom(QLayout * /*layout*/, DomLayout * /*ui_layout*/, DomWidget * /*parent*/) override
    {
        return nullptr;
    }

    bool checkProperty(QObject *object, const QString &property) const override
    {
        return m_given.value(object->objectName()).contains(property);
    }

private:
    FormFactory m_makeForm;
    QSet<const QWidget *> m_made;
    QHash<QString, QSet<QString>> m_given;
};

// The first property in which two forms built by the layer differ, the controls' included.
QString difference(const TForm &one, const TForm &other)
{
    QList<const QWidget *> ones{&one};
    QList<const QWidget *> others{&other};
    for (const QWidget *control : one.clientArea()->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        ones.append(control);
    for (const QWidget *control : other.clientArea()->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        others.append(control);
    if (ones.size() != others.size())
        return u"%1 widgets for %2"_s.arg(others.size()).arg(ones.size());
    for (qsizetype i = 0; i < ones.size(); ++i) {
        const QMetaObject *meta = ones[i]->metaObject();
        if (others[i]->metaObject() != meta || others[i]->objectName() != ones[i]->objectName())
            return u"%1 where %2 was"_s.arg(others[i]->objectName(), ones[i]->objectName());
        for (int p = 0; p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            if (!property.isWritable() || !property.isStored() || !property.metaType().isEqualityComparable()
                || (property.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            if (property.read(ones[i]) != property.read(others[i]))
                return u"%1.%2 is %3, where it was %4"_s.arg(ones[i]->objectName(), QLatin1StringView(property.name()),
                                                             property.read(others[i]).toString(),
                                                             property.read(ones[i]).toString());
        }
        const auto buddyName = [](const QWidget *widget) {
            const auto *label = qobject_cast<const QLabel *>(widget);
            return label && label->buddy() ? label->buddy()->objectName() : QString();
        };
        if (buddyName(ones[i]) != buddyName(others[i]))
            return u"%1 has the buddy %2, where it had %3"_s.arg(ones[i]->objectName(), buddyName(others[i]),
                                                                 buddyName(ones[i]));
    }
    return {};
}

} // namespace

// Qt's writer leaves out the properties of an enumeration or a set of flags, which Qt 6 reads as
// values of their own types rather than as numbers (the close button's kind and the grid's
// options), and a label's buddy, which Qt Designer writes from its own property sheet. Those are
// given again; every other property comes through.
TEST(QtDesignersWriter, WritesWhatTheLayerLoadsAsTheSameForm)
{
    const std::map<QString, QStringList> dropped = {
        {u"TForm1"_s, {u"StringGrid1.Options"_s, u"BitBtn1.Kind"_s}},
        {u"TCloseButtonForm"_s, {u"BitBtn1.Kind"_s, u"BitBtn2.Kind"_s}},
        {u"TDesignerForm"_s, {u"Label1.buddy"_s}},
    };
    for (const auto &[formClass, makeForm] : loadingForms()) {
        SCOPED_TRACE(formClass.toStdString());
        const QByteArray original = descriptionOf(formClass);
        RegisteredFormBuilder builder(makeForm);
        const std::unique_ptr<TForm> read = builder.read(original);
        ASSERT_TRUE(read) << builder.errorString().toStdString();
        QByteArray written = builder.written(read.get());
        const QStringList missing = dropped.count(formClass) ? dropped.at(formClass) : QStringList();
        for (const QString &property : missing)
            EXPECT_FALSE(written.contains("name=\"" + property.section(u'.', 1).toUtf8() + "\""))
                << "Qt's writer writes " << property.toStdString();
        for (const QString &property : missing) {
            const QString control = property.section(u'.', 0, 0);
            const QString name = property.section(u'.', 1);
            // Given again in the description's own words.
            const qsizetype at = original.indexOf("<property name=\"" + name.toUtf8() + "\"");
            const QByteArray given = original.mid(at, original.indexOf("</property>", at) + 11 - at);
            const qsizetype widget = written.indexOf("name=\"" + control.toUtf8() + "\"");
            written.insert(written.indexOf('>', widget) + 1, given);
        }

        const std::unique_ptr<TForm> fromOriginal = makeForm();
        const std::unique_ptr<TForm> fromWritten = makeForm();
        buildDescription(*fromOriginal, original);
        try {
            buildDescription(*fromWritten, written);
        } catch (const FormError &error) {
            ADD_FAILURE() << error.what() << "\n" << written.toStdString();
            continue;
        }
        EXPECT_EQ(difference(*fromOriginal, *fromWritten).toStdString(), "") << written.toStdString();
    }
}
