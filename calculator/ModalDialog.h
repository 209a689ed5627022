// Modal dialogs that give the keyboard back.  When a modal window closes,
// not every window manager activates the window that opened it (twm
// activates none until the pointer moves), and the keys typed next would go
// nowhere.  So the window that was active is activated and raised again
// after the dialog, with the focus on the control that had it, however the
// dialog closed.
#pragma once

class QDialog;
class QString;
class QWidget;

namespace kx::calc {

// Dialog.exec(), then the window that opened it active again.
int ExecModal(QDialog& Dialog);

// An error message with an OK button over Parent, shown with ExecModal.
void ShowErrorMessage(QWidget* Parent, const QString& Caption, const QString& Text);

}  // namespace kx::calc
