/*
 * Notes the active window and its focused control before a dialog runs, then restores both
 * afterwards.
 */
#include "ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace kx::calc {

int ExecModal(QDialog& Dialog)
{
    // A QPointer becomes null when its widget is destroyed, so an owner or control deleted while
    // the dialog runs is skipped afterwards.
    QPointer<QWidget> owner = QApplication::activeWindow();
    if (!owner && Dialog.parentWidget()) owner = Dialog.parentWidget()->window();
    const QPointer<QWidget> focus = owner ? owner->focusWidget() : nullptr;
    const int result = Dialog.exec();
    if (owner && owner->isVisible()) {
        owner->activateWindow();
        owner->raise();
        if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

void ShowErrorMessage(QWidget* Parent, const QString& Caption, const QString& Text)
{
    QMessageBox box(QMessageBox::Critical, Caption, Text, QMessageBox::Ok, Parent);
    ExecModal(box);
}

}  // namespace kx::calc
