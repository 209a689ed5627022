/*
 * Beeps, then shows the hint as a tooltip at the box's lower left corner.
 */
#include "Refusal.h"

#include <QApplication>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace kx::calc {

void ShowRefusal(QWidget& Box, const QString& Hint)
{
    QApplication::beep();
    QToolTip::showText(Box.mapToGlobal(QPoint(0, Box.height())), Hint, &Box);
}

}  // namespace kx::calc
