#include "formwindow.h"

#include "fontheight.h"
#include "muldiv.h"
#include "placement.h"
#include "scaledcontrol.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

QRect scaled(const QRect &rect, int numerator, int denominator)
{
    const int left = mulDiv(rect.left(), numerator, denominator);
    const int top = mulDiv(rect.top(), numerator, denominator);
    return {left, top, mulDiv(rect.left() + rect.width(), numerator, denominator) - left,
            mulDiv(rect.top() + rect.height(), numerator, denominator) - top};
}

} // namespace

FormWindow::FormWindow(QWidget *window, const QList<QWidget *> &controls, const Design &design)
    : QObject(window)
    , m_window(window)
    , m_controls(controls)
    , m_design(design)
{
    // The screen at the stored place is the one the form is scaled for and placed on.
    if (QScreen *atPlace = QGuiApplication::screenAt(m_design.place))
        m_window->setScreen(atPlace);
    fontsInPixels();
    scaleToScreen();
    watchCloses();
}

void FormWindow::windowEvent(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange)
        watchCloses();
    // The focused control shows its focus from the start, not only once Tab has moved it; Qt
    // forgets any keyboard focus change when it shows a window.
    if (event->type() == QEvent::Show) {
        m_window->setAttribute(Qt::WA_KeyboardFocusChange);
        focusFirstControl();
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        fitFrame();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        keepWholeDevicePixels();
#endif
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        keepWholeDevicePixels();
}

void FormWindow::watchCloses()
{
    // Installing again keeps one filter.
    if (QWindow *window = m_window->windowHandle())
        window->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || watched != m_window->windowHandle())
        return QObject::eventFilter(watched, event);
    // Qt's own handling first, which may destroy the window, and this with it.
    const QPointer<QWindow> window = m_window->windowHandle();
    watched->event(event);
    if (window && !window->handle() && !window->isVisible())
        window->create();
    return true;
}

void FormWindow::fontsInPixels()
{
    // A size in points is the character height it has at the description's pixels per inch, so
    // that it scales as heights in pixels do, whoever scales the form; Qt alone would draw it at
    // the screen's logical pixels per inch.
    QList<QWidget *> widgets = m_controls;
    widgets.prepend(m_window);
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        // A face drawn in its stand-in keeps the widths the form was laid out in.
        if (const QFont drawn = withStandInFace(widget->font()); drawn != widget->font())
            widget->setFont(drawn);
        if (widget->font().pixelSize() <= 0)
            FontHeight::apply(widget, FontHeight::of(widget->font(), m_design.pixelsPerInch));
    }
}

void FormWindow::scaleToScreen()
{
    // Fonts follow the screen's pixels per inch, then every place and size follows the font's
    // new text height. Where Qt scales by a factor of its own (a device pixel ratio other than 1),
    // that factor alone scales the form; following the screen as well would scale it twice.
    const int screenPixelsPerInch = qRound(m_window->screen()->logicalDotsPerInchY());
    if (m_design.pixelsPerInch <= 0 || m_design.textHeight <= 0 || screenPixelsPerInch == m_design.pixelsPerInch
        || !qFuzzyCompare(m_window->screen()->devicePixelRatio(), 1.0))
        return;
    m_window->setProperty(
        "FontHeight",
        mulDiv(FontHeight::of(m_window->font(), m_design.pixelsPerInch), screenPixelsPerInch, m_design.pixelsPerInch));
    const int numerator = QFontMetrics(m_window->font()).height();
    const int denominator = m_design.textHeight;
    m_design.outerSize = scaled(QRect(QPoint(), m_design.outerSize), numerator, denominator).size();
    for (QWidget *control : std::as_const(m_controls)) {
        control->setGeometry(scaled(control->geometry(), numerator, denominator));
        if (control->testAttribute(Qt::WA_SetFont))
            FontHeight::apply(control,
                              mulDiv(FontHeight::of(control->font(), m_design.pixelsPerInch), numerator, denominator));
        if (auto *sized = dynamic_cast<ScaledControl *>(control))
            sized->changeScale(numerator, denominator);
    }
}

void FormWindow::placeOnScreen()
{
    const QRect area = m_window->screen()->availableGeometry();
    m_design.outerSize = m_design.outerSize.boundedTo(area.size());
    m_window->resize(m_design.outerSize);
    m_window->move(placeInside(QRect(m_design.place, m_design.outerSize), area));
}

void FormWindow::fitFrame()
{
    // The outer size includes the window manager's frame, known once it is drawn.
    if (m_frameFitted || !m_window->isVisible() || !m_window->windowHandle())
        return;
    const QMargins frame = m_window->windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    m_frameFitted = true;
    m_window->resize(m_design.outerSize.shrunkBy(frame));
}

void FormWindow::keepWholeDevicePixels()
{
    // A Wayland compositor sizes windows in logical pixels and scales each one's buffer, of whole
    // device pixels, to that size: under a fractional scale only a window of whole device pixels
    // is shown pixel for pixel rather than resampled, which blurs every line and letter. A size the
    // compositor offers is the most a window may take, and a maximized one is taken as it is.
    if (!m_window->isVisible() || !QGuiApplication::platformName().startsWith(u"wayland"_s)
        || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize surface = m_window->frameGeometry().size();
    const QSize whole = wholeDevicePixels(surface, m_window->devicePixelRatio());
    if (whole != surface)
        m_window->resize(m_window->size() - (surface - whole));
}

void FormWindow::focusFirstControl()
{
    // The first control in the tab order has the focus before the window maps: keys typed as it
    // maps go to it even where the window system reports the window active a little later.
    if (m_window->focusWidget())
        return;
    for (QWidget *control = m_window->nextInFocusChain(); control != m_window; control = control->nextInFocusChain()) {
        if (control->isVisibleTo(m_window) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

#include "moc_formwindow.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
