/*
 * Keeps a caption's background and ink in the label's own palette. setColor(), setFontColor(), a
 * new parent and a palette change at the parent or the application all end in applyInk(), which
 * works the ink out again from the two optional colours and the parent's palette. watchParent()
 * keeps the event filter on the current parent, so that eventFilter() hears of its changes.
 */
#include "tlabel.h"

#include "contrast.h"

#include <QApplication>
#include <QEvent>

TLabel::TLabel(QWidget *parent)
    : WithFontHeight<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    watchParent();
}

QColor TLabel::color() const
{
    return palette().color(QPalette::Window);
}

void TLabel::setColor(const QColor &color)
{
    m_color = color;
    QPalette own = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::Window, color);
    setPalette(own);
    setAutoFillBackground(true);
    applyInk();
}

QColor TLabel::fontColor() const
{
    return m_fontColor.value_or(systemInk(QPalette::Active));
}

void TLabel::setFontColor(const QColor &color)
{
    m_fontColor = color;
    applyInk();
}

QColor TLabel::ink() const
{
    return palette().color(QPalette::WindowText);
}

QColor TLabel::systemInk(QPalette::ColorGroup group) const
{
    // Read from the parent, since the label's own palette may already hold an ink that applyInk()
    // wrote.
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    return inherited.color(group, QPalette::WindowText);
}

void TLabel::applyInk()
{
    // With neither colour given, the palette stays untouched and the ink is simply inherited.
    if (!m_color && !m_fontColor)
        return;
    // A disabled caption keeps the system's colour for disabled text.
    QPalette own = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor system = systemInk(group);
        own.setColor(group, QPalette::WindowText, m_fontColor ? *m_fontColor : Contrast::readableInk(*m_color, system));
    }
    // The resolve mask counts too: an ink equal to the inherited one is still set as the label's
    // own. Where nothing differs, no palette change is raised.
    if (own != palette() || own.resolveMask() != palette().resolveMask())
        setPalette(own);
}

void TLabel::watchParent()
{
    // The ink follows the palette that the label inherits, whose changes its own roles hide from
    // it: they are watched on the parent.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = parentWidget();
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool TLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchParent();
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::ApplicationPaletteChange)
        applyInk();
    return WithFontHeight<QLabel>::event(event);
}

bool TLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::PaletteChange)
        applyInk();
    return WithFontHeight<QLabel>::eventFilter(watched, event);
}

#include "moc_tlabel.cpp" // NOLINT(bugprone-suspicious-include): moc's code for the class
