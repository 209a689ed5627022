#include "ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kx::calc {

namespace {

// One axis: centred, then inside [Low, Low + Room), the low edge winning.
int Place(int Low, int Room, int Length, int Centre)
{
    const int start = Centre - (Length - 1) / 2;
    return std::max(Low, std::min(start, Low + Room - Length));
}

}  // namespace

QPoint OpenPosition(const QRect& Available, const QSize& Frame, const QPoint& Centre)
{
    return {Place(Available.left(), Available.width(), Frame.width(), Centre.x()),
            Place(Available.top(), Available.height(), Frame.height(), Centre.y())};
}

void MoveOntoScreen(QWidget& Window, const QPoint& Centre)
{
    const QScreen* screen = Window.screen();
    if (!screen) return;
    // The frame's size is known once the platform window exists; before,
    // the client area stands for it.
    Window.move(OpenPosition(screen->availableGeometry(), Window.frameGeometry().size(), Centre));
}

QPoint ScreenCentre(const QWidget& Window)
{
    const QScreen* screen = Window.screen();
    return screen ? screen->availableGeometry().center() : QPoint();
}

}  // namespace kx::calc
