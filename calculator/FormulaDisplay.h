// The calculator's display: the formula that the "=" key evaluates.  It
// holds no formula longer than the evaluator reads, so that no number is
// shown for a text that was not computed whole: typing, a paste or a key's
// insertion that would make the formula longer is refused as a whole (a cut
// number would be a wrong number), with a beep and a hint under the display.
// Return, Enter and a typed "=" ask for the evaluation.
#pragma once

#include <QLineEdit>

#include <string>

namespace kx::calc {

class TFormulaDisplay : public QLineEdit {
    Q_OBJECT
public:
    explicit TFormulaDisplay(QWidget* Parent);

    // The formula as the evaluator reads it: the text without the white
    // space at both ends, in single-byte characters.
    std::string Formula() const;
    // True when Text, put in place of the selection or at the caret, leaves
    // a formula within the limit.
    bool Takes(const QString& Text) const;
    // Tells the user that a text was not taken.
    void Refuse();

signals:
    void EvaluateRequested();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

}  // namespace kx::calc
