#include "tlabel.h"

#include "fontheight.h"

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
    setRoleColor(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontColor(const QColor &color)
{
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
