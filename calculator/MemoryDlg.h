// The memory dialog: a name (at most 20 characters) and a value for a new
// element of the value memory.
#pragma once

#include "MemoryObject.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kx::calc {

class TMemoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMemoryDialog(QWidget* Parent);

    QLineEdit* NameEdit;
    QLineEdit* ValueEdit;
    QPushButton* OkBtn;
    QPushButton* CaBtn;

    // OK closes only with a value that is a number; Cancel and the close box
    // close whatever the value text.
    void accept() override;

protected:
    // Opens centred on the main window, wholly on the screen.
    void showEvent(QShowEvent* Event) override;
};

// Shows the dialog for Element; true, with the name and value taken over,
// when the user confirmed with OK.
bool EditMemoryElement(QWidget* Parent, TMemoryElement& Element);

}  // namespace kx::calc
