/*
 * Turns the class names in a form description into widgets while QUiLoader reads it. The first
 * widget asked for without a parent is the existing form itself; later ones come from the factory
 * table, or from QUiLoader's own classes where the table lacks the name.
 */
#include "formloader.h"

#include "tbitbtn.h"
#include "tbutton.h"
#include "tlabel.h"
#include "tstringgrid.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Factory = std::function<QWidget *(QWidget *)>;

template <class Control> Factory factory()
{
    return [](QWidget *parent) { return new Control(parent); };
}

const QHash<QString, Factory> &components()
{
    static const QHash<QString, Factory> components = {
        {u"TLabel"_s, factory<TLabel>()},
        {u"TButton"_s, factory<TButton>()},
        {u"TBitBtn"_s, factory<TBitBtn>()},
        {u"TStringGrid"_s, factory<TStringGrid>()},
    };
    return components;
}

} // namespace

FormLoader::FormLoader(QWidget *form)
    : m_form(form)
{
    // Plugins come from the library paths when the loader is made and used; forms use none.
    clearPluginPaths();
    setTranslationEnabled(false);
}

QWidget *FormLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    // The flag is never reset, so a loader serves a single load; a second widget without a parent
    // is created as a control.
    if (!parent && !m_formTaken) {
        m_formTaken = true;
        if (className != QLatin1StringView(m_form->metaObject()->className())) {
            m_failure = u"the description is of class %1"_s.arg(className);
            return nullptr;
        }
        m_form->setObjectName(name);
        return m_form;
    }
    QWidget *control = nullptr;
    if (const auto component = components().constFind(className); component != components().cend())
        control = (*component)(parent);
    else
        control = QUiLoader::createWidget(className, parent, name);
    if (!control) {
        m_failure = u"%1 has the unknown class %2"_s.arg(name, className);
        return nullptr;
    }
    // The factories pass on only the parent, so the name is set here for both paths.
    control->setObjectName(name);
    return control;
}
