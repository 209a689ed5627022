/*
 * Lets the user edit the name and value of one memory element in a modal dialog. EditMemoryElement
 * fills the fields, runs the dialog and copies the texts back only after OK. The accept override
 * parses the value before the dialog may close, and the copying step relies on that check.
 */
#include "MemoryDlg.h"

#include "ContentWidths.h"
#include "ModalDialog.h"
#include "NumberText.h"
#include "ScreenPlacement.h"
#include "TypedText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx::calc {

TMemoryDialog::TMemoryDialog(QWidget* Parent)
    : QDialog(Parent),
      NameEdit(new QLineEdit(this)),
      ValueEdit(new QLineEdit(this)),
      OkBtn(new QPushButton("OK", this)),
      CaBtn(new QPushButton("Cancel", this))
{
    setWindowTitle("Memory Dialog");
    setModal(true);
    NameEdit->setObjectName("NameEdit");
    ValueEdit->setObjectName("ValueEdit");
    OkBtn->setObjectName("OkBtn");
    CaBtn->setObjectName("CaBtn");
    NameEdit->setMaxLength(MemoryNameLength);
    ValueEdit->setMinimumWidth(EditWidthFor(*ValueEdit, WidestNumberText(ValueEdit->fontMetrics())));
    OkBtn->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Name", this), 0, 0);
    grid->addWidget(NameEdit, 0, 1);
    grid->addWidget(new QLabel("Value", this), 1, 0);
    grid->addWidget(ValueEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CaBtn);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The override is virtual, so an acceptance that reaches the dialog by another route is
    // checked too.
    connect(OkBtn, &QPushButton::clicked, this, &TMemoryDialog::accept);
    connect(CaBtn, &QPushButton::clicked, this, &TMemoryDialog::reject);
}

void TMemoryDialog::accept()
{
    if (!TextToFloat(TypedNumber(ValueEdit->text()))) {
        ShowErrorMessage(this, windowTitle(), "Value is not a valid Floating Point Number");
        // Returning without the base call keeps the dialog open with the typed text intact.
        return;
    }
    QDialog::accept();
}

void TMemoryDialog::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A parent may be a nested widget, so its top-level window supplies the centre.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    MoveOntoScreen(*this, owner ? owner->frameGeometry().center() : ScreenCentre(*this));
}

bool EditMemoryElement(QWidget* Parent, TMemoryElement& Element)
{
    TMemoryDialog dialog(Parent);
    dialog.NameEdit->setText(QString::fromLatin1(Element.Name.c_str()));
    dialog.ValueEdit->setText(QString::fromLatin1(FormatDisplay(Element.Value).c_str()));
    // On Cancel the element keeps its old name and value.
    if (ExecModal(dialog) != QDialog::Accepted) return false;
    Element.Name = SingleByte(dialog.NameEdit->text());
    // Dereferenced without a test because accept has already parsed this same text. Even an
    // unedited value is read back from its displayed text.
    Element.Value = *TextToFloat(TypedNumber(dialog.ValueEdit->text()));
    return true;
}

}  // namespace kx::calc
