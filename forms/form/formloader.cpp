#include "formloader.h"

#include "componentregistry.h"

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

QWidget *FormLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    if (!parent && !m_formTaken) {
        m_formTaken = true;
        if (className != QLatin1StringView(m_form->metaObject()->className())) {
            fail(u"the description is of class %1"_s.arg(className));
            return nullptr;
        }
        m_form->setObjectName(name);
        return m_form;
    }
    // QUiLoader would build the Qt class a custom one extends, or skip the control with a
    // warning, and the form would then lack what its class expects of it.
    const ComponentRegistry::Component *component = m_components->find(className);
    if (!component) {
        fail(u"%1 has the unknown class %2"_s.arg(name, className));
        return nullptr;
    }
    QWidget *control = component->make(parent);
    control->setObjectName(name);
    return control;
}

void FormLoader::fail(const QString &why)
{
    if (m_failure.isEmpty())
        m_failure = why;
}
