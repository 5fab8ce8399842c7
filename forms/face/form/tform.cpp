/*
 * Turns a form description into a live window and then tracks that window's state. load() works in
 * a fixed order: it builds the controls, stores them in the form class's fields, connects their
 * events to handlers, and only then sizes and places the window; the later steps work from the
 * list of controls that the building leaves. Fields, signals and handlers are looked up by name
 * through the meta-object, so a class that does not match its description fails the load with a
 * FormError. runOnCreate() has to come after load(), which resolves the handler it calls, and from
 * there event() and closeEvent() keep the state current.
 */
#include "tform.h"

#include "componentregistry.h"
#include "description.h"
#include "eventbinding.h"
#include "formbuilder.h"
#include "formerror.h"
#include "formwindow.h"
#include "lostmap.h"
#include "nearestname.h"
#include "tobject.h"
#include "touchpan.h"
#include "wheelnotches.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMetaClassInfo>
#include <QPointer>
#include <QScrollArea>
#include <QSizeF>
#include <QVBoxLayout>

#include <exception>
#include <numeric>

using namespace Qt::StringLiterals;

TForm::TForm(QWidget *parent)
    : WithFontHeight<QWidget>(parent)
    , m_clientArea(new QScrollArea(this))
{
    m_clientArea->setObjectName(u"clientArea"_s);
    m_clientArea->setFrameShape(QFrame::NoFrame);
    // A scroll area accepts focus by default, which would add a Tab stop that belongs to no
    // control.
    m_clientArea->setFocusPolicy(Qt::NoFocus);
    // The inner widget grows with the viewport but never below its minimum size, so the minimum
    // that fitClientAreaToControls() sets is what makes the scroll bars appear.
    m_clientArea->setWidgetResizable(true);
    m_clientArea->setWidget(new QWidget);
    m_clientArea->viewport()->installEventFilter(new WheelNotches(this));
    new TouchPan(m_clientArea, [] { return QSizeF(1, 1); });
    new LostMapGuard(this);
    auto *layout = new QVBoxLayout(this);
    // The style's default margins would push the client area inwards, and every control off its
    // described place.
    layout->setContentsMargins({});
    layout->addWidget(m_clientArea);
}

QString TForm::descriptionPath() const
{
    // metaObject() is virtual, so a class TForm1 derived from this one gives ":/forms/TForm1.ui".
    // Inside this class's constructor it would still answer TForm, which is why loading is a
    // separate step.
    return u":/forms/%1.ui"_s.arg(QLatin1StringView(metaObject()->className()));
}

void TForm::load(const ComponentRegistry &components)
{
    const QString className = QLatin1StringView(metaObject()->className());
    QFile file(descriptionPath());
    if (!file.open(QIODevice::ReadOnly)) {
        const QStringList there = QDir(u":/forms"_s).entryList({u"*.ui"_s}, QDir::Files, QDir::Name);
        throw FormError(
            u"%1: no form description %2, the resource its description is compiled in as, named for the "
            "form's C++ class: kubolan_add_form(TARGET FILE.ui) in the program's CMake file compiles it in, "
            "for the class of the file's top widget; %3"_s.arg(
                className, descriptionPath(),
                meantOrThere(className + u".ui"_s, there, u"the descriptions compiled in are"_s)));
    }
    // Whatever reading or building throws comes out as a FormError that names the class and the
    // resource. The binding steps below stay outside, as their own messages already begin with the
    // class.
    try {
        const Description description(file.readAll(), *metaObject(), components.classes());
        m_controls = buildForm(this, m_clientArea->widget(), description, components);
    } catch (const std::exception &error) {
        throw FormError(u"%1: cannot load %2: %3"_s.arg(className, descriptionPath(), QString::fromUtf8(error.what())));
    }
    // Events are connected only after the building has set the properties, so a signal that a
    // control emits while it is being set up reaches no handler.
    bindFields(components);
    bindEvents();
    // The building has by now written the place, the pixels per inch and the text height through
    // the form's properties, or left their defaults, so this cannot move further up. Until this
    // assignment m_window is null, and event() forwards nothing to it.
    m_window = new FormWindow(this, m_controls,
                              {.place = QPoint(m_left, m_top),
                               .outerSize = size(),
                               .pixelsPerInch = m_pixelsPerInch,
                               .textHeight = m_textHeight});
    fitClientAreaToControls();
    m_window->placeOnScreen();
    // Found now, so that a handler that is missing fails the loading.
    if (!m_onCreate.isEmpty())
        m_onCreateHandler = handler(m_onCreate, this, u"OnCreate"_s);
}

bool TForm::runOnCreate()
{
    m_life = Life::Creating;
    // On false the form no longer exists, so no member may be touched after this; create() then
    // releases its pointer rather than deleting the form a second time.
    if (m_onCreateHandler.isValid() && !EventBinding::call(this, m_onCreateHandler, this))
        return false;
    // A handler that closed the form has already set Closed, which stays. Otherwise visibility
    // decides, because event() ignores a show or hide while the state is Creating.
    if (m_life == Life::Creating)
        m_life = isVisible() ? Life::Shown : Life::Hidden;
    return true;
}

void TForm::fitClientAreaToControls()
{
    // The client area scrolls wherever the window is smaller than the controls' extent.
    const QRect extent =
        std::accumulate(m_controls.cbegin(), m_controls.cend(), QRect(),
                        [](const QRect &sum, const QWidget *control) { return sum | control->geometry(); });
    // QRect's right() and bottom() are the last pixels inside, hence the 1. Controls at (10, 10)
    // sized 100 x 20 and at (50, 40) sized 200 x 30 reach 249 and 69, so the minimum is 250 x 70.
    // Without controls the null rectangle gives -1 + 1 = 0 both ways.
    m_clientArea->widget()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::bindFields(const ComponentRegistry &components)
{
    // Each control has a field of its name, of its class or one it derives from.
    const QMetaObject *meta = metaObject();
    const QString className = QLatin1StringView(meta->className());
    for (QWidget *control : std::as_const(m_controls)) {
        const QString name = control->objectName();
        // An unknown name has the index -1, for which property() returns an invalid property that
        // the check below rejects.
        const QMetaProperty field = meta->property(meta->indexOfProperty(name.toLatin1().constData()));
        const QString controlClass = QLatin1StringView(control->metaObject()->className());
        const QString declaration =
            u"Q_PROPERTY(%1 *%2 MEMBER %2) with the member %1 *%2 = nullptr;"_s.arg(controlClass, name);
        // Indexes below TForm's own count belong to TForm and its base classes, so a control named
        // "font" or "Left" is not mistaken for having a field.
        if (!field.isValid() || field.propertyIndex() < TForm::staticMetaObject.propertyCount()
            || !(field.metaType().flags() & QMetaType::PointerToQObject))
            throw FormError(u"%1: %2 in %3 has no field in %1, which declares it as %4"_s.arg(
                className, name, descriptionPath(), declaration));
        const QMetaObject *fieldClass = field.metaType().metaObject();
        if (!fieldClass || !control->metaObject()->inherits(fieldClass))
            throw FormError(u"%1: %2 in %3 is a %4, which its field %2, of the class %5, does not take: it is "
                            "declared as %6"_s.arg(className, name, descriptionPath(), controlClass,
                                                   QLatin1StringView(field.metaType().name()), declaration));
        if (!field.isWritable())
            throw FormError(u"%1: %2 in %3 has a field that cannot be written, where loading sets it to its "
                            "control: it is declared as %4"_s.arg(className, name, descriptionPath(), declaration));
        // The variant holds a QWidget *, which write() converts to the field's own pointer type.
        if (!field.write(this, QVariant::fromValue(control)))
            throw FormError(u"%1: %2 in %3 is a %4, which its field does not take"_s.arg(
                className, name, descriptionPath(), controlClass));
    }
    // And every field of a control class that the form class declares has its control.
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        const QMetaObject *fieldClass = field.metaType().metaObject();
        // Plain values, and pointers to classes of which the registry holds no controls, are the
        // form's own and need no control.
        if (!(field.metaType().flags() & QMetaType::PointerToQObject) || !fieldClass
            || !components.holdsControlsOf(*fieldClass))
            continue;
        if (std::ranges::none_of(m_controls, [&](const QWidget *control) {
                return control->objectName() == QLatin1StringView(field.name());
            }))
            throw FormError(u"%1: field %2 has no control in %3: the description gives it one of that name, or %1 "
                            "drops the field"_s.arg(className, QLatin1StringView(field.name()), descriptionPath()));
    }
}

void TForm::bindEvents()
{
    // A control class names each of its events with the signal that raises it, and so does a form
    // class for its own events but OnCreate, which the form raises as it is made.
    for (QWidget *control : QList<QWidget *>{this} + m_controls) {
        const QMetaObject *meta = control->metaObject();
        QStringList events;
        // No signal raises OnCreate. Listing it beforehand keeps the check at the end of this loop
        // from rejecting a form that names a handler for it.
        if (control == this)
            events.append(u"OnCreate"_s);
        // A subclass's entry for an event comes after its base class's, and replaces it.
        for (int i = meta->classInfoCount() - 1; i >= 0; --i) {
            const QMetaClassInfo eventInfo = meta->classInfo(i);
            const QString eventName = QLatin1StringView(eventInfo.name());
            // Class infos also carry entries such as "Published", which the prefix filters out.
            if (!eventName.startsWith(u"On"_s) || events.contains(eventName))
                continue;
            // Recorded even if no handler is named, so that a base class's entry for the same
            // event is skipped and the event is connected once at most.
            events.append(eventName);
            const QString handlerName = control->property(eventInfo.name()).toString();
            if (handlerName.isEmpty())
                continue;
            const QMetaMethod target = handler(handlerName, control, eventName);
            // The lookup compares text exactly, so spacing in the class info, as in "clicked( )",
            // has to be normalized first.
            const int signal = meta->indexOfSignal(QMetaObject::normalizedSignature(eventInfo.value()).constData());
            if (signal < 0)
                throw FormError(u"%1: %2.%3 is raised by the signal %4, which %5 does not have"_s.arg(
                    QLatin1StringView(metaObject()->className()), control->objectName(),
                    QLatin1StringView(eventInfo.name()), QLatin1StringView(eventInfo.value()),
                    QLatin1StringView(meta->className())));
            auto *binding = new EventBinding(control, this, target);
            // fire() takes no arguments, so signals with any parameters can be connected to it;
            // the ones they carry are dropped.
            connect(control, meta->method(signal), binding,
                    binding->metaObject()->method(binding->metaObject()->indexOfSlot("fire()")));
        }
        // A handler named for an event that the class does not raise would never run.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString name = QLatin1StringView(property.name());
            if (name.startsWith(u"On"_s) && !events.contains(name) && !property.read(control).toString().isEmpty())
                throw FormError(u"%1: %2.%3 names a handler, but %4 raises no event %3: a class names the signal "
                                "of each event as Q_CLASSINFO(\"%3\", \"signal()\")"_s.arg(
                                    QLatin1StringView(metaObject()->className()), control->objectName(), name,
                                    QLatin1StringView(meta->className())));
        }
    }
}

QMetaMethod TForm::handler(const QString &name, const QObject *control, const QString &eventName) const
{
    // A handler is a method of the form class that the meta-object can call, of one signature,
    // among any others of its name.
    const QMetaObject *meta = metaObject();
    const QString className = QLatin1StringView(meta->className());
    const QString binding = u"%1: %2.%3 in %4 names the handler %5"_s.arg(className, control->objectName(), eventName,
                                                                          descriptionPath(), name);
    // A handler is named as a method is, without its parameters.
    const QString bare = name.section(u'(', 0, 0).trimmed();
    // "Button1Click(TObject *Sender)" is cut to "Button1Click" and refused, with the bare name in
    // the message. Blanks around a name are refused too.
    if (bare != name)
        throw FormError(u"%1, where a handler is named without its parameters: %2"_s.arg(binding, bare));
    const QString declaration = u"Q_INVOKABLE void %1(TObject *Sender)"_s.arg(name);
    // TObject is an alias of QObject, so a parameter written as QObject * matches as well. Signals
    // are excluded even where their parameters fit.
    const auto isHandler = [](const QMetaMethod &method) {
        return method.parameterCount() == 1 && method.parameterMetaType(0) == QMetaType::fromType<TObject *>()
            && method.returnMetaType() == QMetaType::fromType<void>() && method.methodType() != QMetaMethod::Signal;
    };
    QStringList named;
    QStringList signalsNamed;
    QStringList handlers;
    // Starting past TForm's own methods keeps inherited ones, such as QWidget's close(), from
    // being found. The other names gathered on the way serve only the error messages below.
    for (int i = TForm::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (isHandler(method) && !handlers.contains(QLatin1StringView(method.name())))
            handlers.append(QLatin1StringView(method.name()));
        if (QLatin1StringView(method.name()) != name)
            continue;
        if (isHandler(method))
            return method;
        if (method.methodType() == QMetaMethod::Signal)
            signalsNamed.append(QLatin1StringView(method.methodSignature()));
        else
            named.append(QLatin1StringView(method.typeName()) + u' ' + QLatin1StringView(method.methodSignature()));
    }
    // Applies if signals alone bear the name; if other methods bear it too, the next message lists
    // those instead.
    if (!signalsNamed.isEmpty() && named.isEmpty())
        throw FormError(u"%1, which %2 declares as the signal %3, where a handler is a method that the event calls: it "
                        "is declared as %4, apart from the signals"_s.arg(binding, className,
                                                                          signalsNamed.join(u" and "_s), declaration));
    if (!named.isEmpty())
        throw FormError(u"%1, which %2 has as %3, where a handler is declared as %4"_s.arg(
            binding, className, named.join(u" and "_s), declaration));
    const QString meant = nearestName(name, handlers);
    if (!meant.isEmpty())
        throw FormError(u"%1, which %2 does not have: did you mean %3?"_s.arg(binding, className, meant));
    // A member function that is not declared Q_INVOKABLE is unknown to the meta-object.
    const QString there =
        handlers.isEmpty() ? QString() : u"; %1"_s.arg(meantOrThere({}, handlers, u"its handlers are"_s));
    throw FormError(u"%1, which %2 does not have as an invokable method: a handler is declared as %3%4"_s.arg(
        binding, className, declaration, there));
}

bool TForm::event(QEvent *event)
{
    // Handling an event may destroy the form: a deferred delete, or a handler the event runs, as
    // a close runs OnClose.
    const QPointer<TForm> alive(this);
    const bool handled = WithFontHeight<QWidget>::event(event);
    if (alive.isNull())
        return handled;
    // A show while loading or in OnCreate is left for runOnCreate() to settle.
    if (event->type() == QEvent::Show && m_life != Life::Loading && m_life != Life::Creating)
        m_life = Life::Shown;
    // An accepted close sets Closed before Qt hides the window, so the hide that follows finds
    // another state than Shown and leaves Closed standing.
    if (event->type() == QEvent::Hide && m_life == Life::Shown)
        m_life = Life::Hidden;
    if (m_window)
        m_window->windowEvent(event);
    return handled;
}

void TForm::closeEvent(QCloseEvent *event)
{
    WithFontHeight<QWidget>::closeEvent(event);
    if (!event->isAccepted())
        return;
    // During OnCreate this replaces Creating, which is how runOnCreate() learns of the close.
    if (m_life != Life::Loading)
        m_life = Life::Closed;
    // Emitted last, since a slot connected to it may delete the form; no member is used
    // afterwards.
    emit closed();
}

#include "moc_tform.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
