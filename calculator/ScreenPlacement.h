// Where a window opens: wholly on its screen's available area, so that no
// caption, key or title-bar button lies off the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kx::calc {

// The top-left corner of a window frame of size Frame centred on Centre and
// moved inside Available where it would cross an edge.  Along an axis on
// which the frame is larger than the area it starts at the area's left or
// top edge.
QPoint OpenPosition(const QRect& Available, const QSize& Frame, const QPoint& Centre);

// Moves the top-level Window, frame included, to OpenPosition on its
// screen's available area.
void MoveOntoScreen(QWidget& Window, const QPoint& Centre);

// Centred on the available area of Window's screen.
QPoint ScreenCentre(const QWidget& Window);

}  // namespace kx::calc
