#include "tlabel.h"

#include "contrast.h"
#include "fontheight.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <initializer_list>

namespace {

void setRoleColor(QWidget *widget, std::initializer_list<QPalette::ColorGroup> groups, QPalette::ColorRole role,
                  const QColor &color)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : groups)
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

} // namespace

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QColor TLabel::color() const
{
    return palette().color(QPalette::Window);
}

void TLabel::setColor(const QColor &color)
{
    m_ownColor = true;
    setRoleColor(this, {QPalette::Active, QPalette::Inactive, QPalette::Disabled}, QPalette::Window, color);
    setAutoFillBackground(true);
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontColor(const QColor &color)
{
    m_ownFontColor = true;
    // A disabled caption keeps the system's colour for disabled text.
    setRoleColor(this, {QPalette::Active, QPalette::Inactive}, QPalette::WindowText, color);
}

int TLabel::fontHeight() const
{
    return FontHeight::of(font(), logicalDpiY());
}

void TLabel::setFontHeight(int height)
{
    FontHeight::apply(this, height);
}

QColor TLabel::ink() const
{
    // Chosen as it is drawn, so that it follows every change of the desktop's palette.
    if (m_ownColor && !m_ownFontColor)
        return Contrast::readableInk(color(), fontColor());
    return fontColor();
}

void TLabel::paintEvent(QPaintEvent * /*event*/)
{
    // As QLabel paints a plain caption, in the ink chosen for the label's colour.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    if (isEnabled())
        option.palette.setColor(option.palette.currentColorGroup(), QPalette::WindowText, ink());
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    const int flags = int(aligned) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, captionRect(aligned), flags, option.palette, isEnabled(), text(),
                          QPalette::WindowText);
}

QRect TLabel::captionRect(Qt::Alignment aligned) const
{
    // Inside the margin, and indented from the edges the caption is aligned to; a framed label
    // without an indent of its own keeps half an x's width from its frame.
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indented = indent();
    if (indented < 0 && frameWidth() > 0)
        indented = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indented > 0) {
        const auto by = [&](Qt::AlignmentFlag edge, int amount) { return aligned.testFlag(edge) ? amount : 0; };
        rect.adjust(by(Qt::AlignLeft, indented), by(Qt::AlignTop, indented), by(Qt::AlignRight, -indented),
                    by(Qt::AlignBottom, -indented));
    }
    return rect;
}
