#pragma once

class QRect;
class QWidget;

// Scrolls the nearest scroll area that holds the control so that a rectangle of the control
// shows whole, its top left corner first where it is larger than the view. Nothing happens to
// a control outside any scroll area.
void scrollIntoView(const QWidget *control, const QRect &rect);
