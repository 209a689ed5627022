// How the window tells the user that an input or a key was refused: a beep
// and a hint under the box concerned, never a silent key.
#pragma once

class QString;
class QWidget;

namespace kx::calc {

void ShowRefusal(QWidget& Box, const QString& Hint);

}  // namespace kx::calc
