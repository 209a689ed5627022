#include "FormulaDisplay.h"

#include "KX_PARSER.h"
#include "Refusal.h"
#include "TypedText.h"

#include <QKeyEvent>
#include <QValidator>

namespace kx::calc {

namespace {

bool WithinLimit(const QString& Text) { return TypedNumber(Text).size() <= FormulaLengthLimit; }

// Refuses every edit that leaves a formula over the limit; the line edit
// then keeps the text it had.
class TFormulaLength : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Text, int&) const override { return WithinLimit(Text) ? Acceptable : Invalid; }
};

}  // namespace

TFormulaDisplay::TFormulaDisplay(QWidget* Parent) : QLineEdit(Parent)
{
    setObjectName("Display");
    setValidator(new TFormulaLength(this));
    connect(this, &QLineEdit::inputRejected, this, &TFormulaDisplay::Refuse);
}

std::string TFormulaDisplay::Formula() const { return TypedNumber(text()); }

bool TFormulaDisplay::Takes(const QString& Text) const
{
    QString after = text();
    if (hasSelectedText())
        after.replace(selectionStart(), selectedText().size(), Text);
    else
        after.insert(cursorPosition(), Text);
    return WithinLimit(after);
}

void TFormulaDisplay::Refuse() { ShowRefusal(*this, QString("A formula has at most %1 characters.").arg(FormulaLengthLimit)); }

// Return and Enter, with any modifier as the line edit takes them, and a
// typed "=" evaluate; the "=" itself is not typed.
void TFormulaDisplay::keyPressEvent(QKeyEvent* Event)
{
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (enter || Event->text() == "=") {
        emit EvaluateRequested();
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

}  // namespace kx::calc
