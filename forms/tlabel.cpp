#include "tlabel.h"

#include "contrast.h"
#include "fontheight.h"

#include <QPainter>
#include <QStyle>

namespace {

void setRoleColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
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
    setRoleColor(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontColor(const QColor &color)
{
    m_ownFontColor = true;
    setRoleColor(this, QPalette::WindowText, color);
}

int TLabel::fontHeight() const
{
    return FontHeight::of(this);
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
    QPainter painter(this);
    QPalette inked = palette();
    inked.setColor(QPalette::WindowText, ink());
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), inked,
                          isEnabled(), text(), QPalette::WindowText);
}
