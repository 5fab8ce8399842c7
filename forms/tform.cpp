/*
 * Builds a form from the .ui resource named after its class. load() creates the controls, fills
 * the class's control fields, connects event handlers by name, scales to the screen, places the
 * window and finally runs the OnCreate handler; problems on the way throw FormError. m_outerSize
 * carries the size including the window frame through scaling and placement, until fitFrame,
 * called from window events, takes the frame off.
 */
#include "tform.h"

#include "eventbinding.h"
#include "fontheight.h"
#include "formerror.h"
#include "formloader.h"
#include "muldiv.h"
#include "placement.h"
#include "scaledcontrol.h"
#include "tobject.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMetaClassInfo>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Plugins are found through the library paths; a form needs none of them, so
// they stay empty while its description loads.
class NoLibraryPaths
{
public:
    NoLibraryPaths()
        : m_saved(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths({});
    }
    ~NoLibraryPaths() { QCoreApplication::setLibraryPaths(m_saved); }
    // A copy would put the saved paths back a second time, at the end of its own life.
    NoLibraryPaths(const NoLibraryPaths &) = delete;
    NoLibraryPaths &operator=(const NoLibraryPaths &) = delete;

private:
    QStringList m_saved;
};

// Scales the two edges and takes the size from their difference, so neighbours that touch still
// touch afterwards. At 5/4, a control from 8 to 16 becomes 10 to 20, and one starting at 16 starts
// at 20 too.
QRect scaled(const QRect &rect, int numerator, int denominator)
{
    const int left = mulDiv(rect.left(), numerator, denominator);
    const int top = mulDiv(rect.top(), numerator, denominator);
    return {left, top, mulDiv(rect.left() + rect.width(), numerator, denominator) - left,
            mulDiv(rect.top() + rect.height(), numerator, denominator) - top};
}

} // namespace

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
}

QString TForm::descriptionPath() const
{
    // metaObject() is virtual and gives the most derived class, which it can't do yet while
    // TForm's own constructor runs.
    return u":/forms/%1.ui"_s.arg(QLatin1StringView(metaObject()->className()));
}

int TForm::fontHeight() const
{
    return FontHeight::of(this);
}

void TForm::setFontHeight(int height)
{
    FontHeight::apply(this, height);
}

void TForm::load()
{
    const QString className = QLatin1StringView(metaObject()->className());
    QFile description(descriptionPath());
    if (!description.open(QIODevice::ReadOnly))
        throw FormError(u"%1: no form description %2"_s.arg(className, descriptionPath()));
    {
        // Restored at the end of this block, also when the load throws, so that handlers run later
        // find the library paths in place.
        const NoLibraryPaths noPlugins;
        FormLoader loader(this);
        // The loader must fill this very form; a null or another widget counts as failure. Its own
        // failure text is preferred to the general error string.
        if (loader.load(&description) != this) {
            const QString why = loader.failure().isEmpty() ? loader.errorString().simplified() : loader.failure();
            throw FormError(u"%1: cannot load %2: %3"_s.arg(className, descriptionPath(), why));
        }
    }
    // The described size is taken as the size with frame, and noted before scaling and fitting
    // change the widget's size.
    m_outerSize = size();
    bindFields();
    bindEvents();
    scaleToScreen();
    placeOnScreen();
    // Last, because the handler may use the bound fields and the final geometry. It runs before
    // load() returns.
    if (!m_onCreate.isEmpty())
        handler(m_onCreate, this, "OnCreate").invoke(this, Qt::DirectConnection, Q_ARG(TObject *, this));
}

void TForm::bindFields()
{
    // Every control field the form class declares is set to the control of its name.
    const QMetaObject *meta = metaObject();
    // Starting past TForm's own property count skips what TForm and QWidget declare, leaving the
    // fields of derived classes.
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        if (!(field.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        auto *control = findChild<QWidget *>(QLatin1StringView(field.name()));
        if (!control)
            throw FormError(u"%1: field %2 has no control in %3"_s.arg(
                QLatin1StringView(meta->className()), QLatin1StringView(field.name()), descriptionPath()));
        // The pointer is passed as a QWidget and converted to the field's class; write returns
        // false where that fails.
        if (!field.write(this, QVariant::fromValue(control)))
            throw FormError(u"%1: field %2 is not of the class of its control, %3"_s.arg(
                QLatin1StringView(meta->className()), QLatin1StringView(field.name()),
                QLatin1StringView(control->metaObject()->className())));
    }
}

void TForm::bindEvents()
{
    // A control class names each of its events with the signal that raises it.
    for (QWidget *control : findChildren<QWidget *>()) {
        const QMetaObject *meta = control->metaObject();
        // classInfoCount() includes inherited entries, so a TBitBtn gets the OnClick that TButton
        // declares.
        for (int i = 0; i < meta->classInfoCount(); ++i) {
            const QMetaClassInfo eventInfo = meta->classInfo(i);
            if (!QByteArrayView(eventInfo.name()).startsWith("On"))
                continue;
            const QString handlerName = control->property(eventInfo.name()).toString();
            if (handlerName.isEmpty())
                continue;
            const QMetaMethod target = handler(handlerName, control, eventInfo.name());
            // The lookup compares signatures as text, so the class info's spelling is normalized
            // first.
            const int signal = meta->indexOfSignal(QMetaObject::normalizedSignature(eventInfo.value()).constData());
            Q_ASSERT_X(signal >= 0, eventInfo.name(), "the control class names a signal it does not have");
            auto *binding = new EventBinding(control, this, target);
            // The signal is known only at run time, hence the connection by QMetaMethod. fire()
            // takes no arguments, which lets it follow a signal of any signature.
            connect(control, meta->method(signal), binding,
                    binding->metaObject()->method(binding->metaObject()->indexOfSlot("fire()")));
        }
    }
}

QMetaMethod TForm::handler(const QString &name, const QObject *control, const char *eventName) const
{
    const QMetaObject *meta = metaObject();
    // Methods of TForm and its bases are passed over, so a description can name only what a
    // derived class adds. Name and the single TObject * parameter must both match; an overload
    // with other parameters is skipped.
    for (int i = TForm::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (QLatin1StringView(method.name()) == name && method.parameterCount() == 1
            && method.parameterMetaType(0) == QMetaType::fromType<TObject *>())
            return method;
    }
    throw FormError(u"%1: %2.%3 names the handler %4, which %1 does not have"_s.arg(
        QLatin1StringView(meta->className()), control->objectName(), QLatin1StringView(eventName), name));
}

void TForm::scaleToScreen()
{
    // Fonts follow the screen's pixels per inch, then every place and size
    // follows the font's new text height. Where Qt itself scales, by a factor the user
    // set, that factor alone scales the form: the pixels per inch the screen then reports
    // are Qt's logical ones, divided by some of its factors and not by others, and
    // following them would scale the form a second time.
    const int screenPixelsPerInch = qRound(screen()->logicalDotsPerInchY());
    if (m_pixelsPerInch <= 0 || m_textHeight <= 0 || screenPixelsPerInch == m_pixelsPerInch
        || !qFuzzyCompare(screen()->devicePixelRatio(), 1.0))
        return;
    // For example, a height of 12 designed at 96 pixels per inch becomes 15 at 120.
    setFontHeight(mulDiv(fontHeight(), screenPixelsPerInch, m_pixelsPerInch));
    // Measured after the font has changed: real text height need not grow by exactly the ratio of
    // the pixels per inch. If it goes from 16 to 20, places and sizes grow by 20/16.
    const int numerator = QFontMetrics(font()).height();
    const int denominator = m_textHeight;
    m_outerSize = scaled(QRect(QPoint(), m_outerSize), numerator, denominator).size();
    resize(m_outerSize);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->setGeometry(scaled(control->geometry(), numerator, denominator));
        // Controls without a font of their own inherit the form's, which is already scaled.
        if (control->testAttribute(Qt::WA_SetFont))
            FontHeight::apply(control, mulDiv(FontHeight::of(control), numerator, denominator));
        // ScaledControl is a second base beside the widget class, so the cast has to go across by
        // dynamic_cast.
        if (auto *sized = dynamic_cast<ScaledControl *>(control))
            sized->changeScale(numerator, denominator);
    }
}

void TForm::placeOnScreen()
{
    const QRect stored(QPoint(m_left, m_top), m_outerSize);
    // Null when the stored corner lies on no screen, as after a monitor was removed; the form's
    // current screen then takes over.
    const QScreen *onScreen = QGuiApplication::screenAt(stored.topLeft());
    move(placeInside(stored, (onScreen ? onScreen : screen())->availableGeometry()));
}

void TForm::fitFrame()
{
    // The outer size includes the window manager's frame, known once it is drawn.
    if (m_frameFitted || !isVisible() || !windowHandle())
        return;
    // Margins of zero are taken as not known yet, and a later event tries again.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    // Set before resize(), whose Resize event leads back into this method.
    m_frameFitted = true;
    resize(m_outerSize.shrunkBy(frame));
}

bool TForm::event(QEvent *event)
{
    // The base class handles the event first, so that visibility and geometry are up to date when
    // fitFrame looks at them.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        fitFrame();
    return handled;
}

void TForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Sent from within the close event, so the window is not hidden yet when receivers run.
    if (event->isAccepted())
        emit closed();
}
