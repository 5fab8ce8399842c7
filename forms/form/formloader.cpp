#include "formloader.h"

#include "componentregistry.h"
#include "description.h"
#include "formerror.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

// QUiLoader's constructor loads the Qt Designer plugins of every library path, some of which
// pull in large parts of Qt; forms use none, so the paths are empty while it runs. Nothing
// after the constructor reads them.
class FormLoader::NoLibraryPaths
{
public:
    NoLibraryPaths()
        : m_saved(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths({});
    }
    ~NoLibraryPaths() { QCoreApplication::setLibraryPaths(m_saved); }
    NoLibraryPaths(const NoLibraryPaths &) = delete;
    NoLibraryPaths &operator=(const NoLibraryPaths &) = delete;

private:
    QStringList m_saved;
};

FormLoader::FormLoader(QWidget *form, const ComponentRegistry &components)
    : FormLoader(form, components, NoLibraryPaths())
{
}

FormLoader::FormLoader(QWidget *form, const ComponentRegistry &components, const NoLibraryPaths & /*whileConstructed*/)
    : m_form(form)
    , m_components(&components)
{
    setTranslationEnabled(false);
}

void buildForm(QWidget *form, const QByteArray &description, const ComponentRegistry &components)
{
    const Description read(description, *form->metaObject(), components);
    QByteArray text = read.builderText();
    QBuffer built(&text);
    built.open(QIODevice::ReadOnly);
    {
        FormLoader loader(form, components);
        if (loader.load(&built) != form || !loader.failure().isEmpty())
            throw FormError(loader.failure().isEmpty() ? loader.errorString().simplified() : loader.failure());
    }
    // The controls are stacked in the description's order, whichever order the tab order made
    // them in, and then in the stacking order it gives; Qt's builder would keep that order in a
    // dynamic property of the form as well.
    QStringList stacked;
    for (const Description::Control &control : read.controls().sliced(1))
        stacked.append(control.name);
    stacked.append(read.stackingOrder());
    for (const QString &name : stacked)
        if (auto *control = form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            control->raise();
}

QWidget *FormLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    const bool isForm = !parent && !m_formTaken;
    // QUiLoader would build the Qt class a custom one extends, or skip the control with a
    // warning, and the form would then lack what its class expects of it.
    if (!describableClass(className, *m_form->metaObject(), *m_components, isForm)) {
        fail(isForm ? u"the description is of class %1"_s.arg(className)
                    : u"%1 has the unknown class %2"_s.arg(name, className));
        return nullptr;
    }
    if (isForm) {
        m_formTaken = true;
        m_form->setObjectName(name);
        return m_form;
    }
    const ComponentRegistry::Component *component = m_components->find(className);
    QWidget *control = component->make(parent);
    control->setObjectName(name);
    return control;
}

void FormLoader::fail(const QString &why)
{
    if (m_failure.isEmpty())
        m_failure = why;
}
