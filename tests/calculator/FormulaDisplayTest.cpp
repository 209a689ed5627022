// The display holds only what the evaluator reads whole: a formula of at
// most 255 characters, taken without the white space around it, and "="
// typed into it evaluates.
#include "WindowFixture.h"

#include "MemoryObject.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;

constexpr int Limit = 255;

// Terms joined by "+".
QString Sum(int Terms, const QString& Term)
{
    QStringList terms;
    for (int i = 0; i < Terms; ++i) terms << Term;
    return terms.join('+');
}

// 25 terms of 100.000001 are 274 characters and sum to 2500.000025; the
// first 255 characters are 23 terms and "10", 2310.000023.  A text that
// would make the formula longer than 255 characters is refused whole, with
// the hint, however it comes: typed, pasted by Ctrl+V or the paste key,
// inserted by a key or restored from the memory.
TEST_F(Window, TheDisplayRefusesMoreThan255Characters)
{
    Store({{"pi", 3.14159}});
    Open();
    QToolTip::hideText();
    auto* display = W<QLineEdit>("Display");
    auto* grid = W<QTableWidget>("MemoryGrid");
    const QString term = "100.000001";
    ASSERT_EQ(Sum(25, term).size(), 274);
    ASSERT_EQ(Sum(23, term).size(), 252);
    auto refused = [&](const QString& Before, const char* How) {
        EXPECT_EQ(display->text(), Before) << How;
        EXPECT_TRUE(QToolTip::isVisible()) << How;
        EXPECT_TRUE(QToolTip::text().contains("255")) << How;
        QToolTip::hideText();
    };

    display->setFocus();
    QApplication::clipboard()->setText(Sum(25, term));
    PressAtFocus(Qt::Key_V, Qt::ControlModifier);
    refused("", "Ctrl+V");
    Click("PasteBtn");
    refused("", "paste key");

    // What fits goes in and computes whole.
    QApplication::clipboard()->setText(Sum(23, term));
    PressAtFocus(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(display->text(), Sum(23, term));
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(display->text(), "2300.000023");

    // Typing stops at the 255th character, the keys and a restore add none.
    const QString full = Sum(128, "1");
    ASSERT_EQ(full.size(), Limit);
    Type("Display", full.chopped(2));
    display->end(false);
    TypeAtFocus("+1+1");
    refused(full, "typed");
    QApplication::clipboard()->setText("kept");
    Click("TwoBtn");
    refused(full, "key");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    Type("Display", full.chopped(4) + "+");
    display->end(false);
    ClickAt(grid->viewport(), RowCentre(0));
    Menu("RestoreItem");
    refused(full.chopped(4) + "+", "restored");
    display->setFocus();
    Type("Display", full);
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(display->text(), "128");

    // A selection replaced counts what is left: the full formula's last
    // "1" selected and replaced by "9".
    Type("Display", full);
    display->setSelection(Limit - 1, 1);
    Click("NineBtn");
    EXPECT_EQ(display->text(), full.chopped(1) + "9");
}

// A longer text put there by the program is never computed in part: "="
// shows "Error" rather than the value of its first 255 characters.
TEST_F(Window, ALongerFormulaIsNeverComputedInPart)
{
    Open();
    for (const QString& formula : {Sum(25, "100.000001"), Sum(3000, "1")}) {
        Type("Display", formula);
        Click("ExecuteBtn");
        EXPECT_EQ(Text("Display"), "Error") << formula.size() << " characters";
    }
}

// A formula copied from a spreadsheet cell or a terminal brings a line
// break or a tab along: the white space around it is not read, and does not
// count to the 255 characters.
TEST_F(Window, WhiteSpaceAroundAFormulaIsNotRead)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    for (const char* formula : {"2*3\n", "2*3\r\n", "\t2*3\t\n", " 2*3 \r\n", "\n2*3"}) {
        Type("Display", formula);
        EXPECT_FALSE(W<QPushButton>("StoreBtn")->isEnabled());  // a formula is no number
        Click("ExecuteBtn");
        EXPECT_EQ(Text("Display"), "6") << QString(formula).toUtf8().toHex().toStdString();
    }
    display->clear();
    display->setFocus();
    QApplication::clipboard()->setText(Sum(128, "1") + "\r\n");
    PressAtFocus(Qt::Key_V, Qt::ControlModifier);
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(Text("Display"), "128");

    Type("Display", "44\r\n");
    EXPECT_TRUE(W<QPushButton>("StoreBtn")->isEnabled());
}

// A typed "=" evaluates as the "=" key does, also where the formula fails;
// it is not typed into the display.
TEST_F(Window, TypedEqualsEvaluates)
{
    Open();
    W<QLineEdit>("Display")->setFocus();
    TypeAtFocus("2*3=");
    EXPECT_EQ(Text("Display"), "6");
    TypeAtFocus("+1/0=");
    EXPECT_EQ(Text("Display"), "Error");
    W<QLineEdit>("Display")->clear();
    TypeAtFocus("2^10=");
    EXPECT_EQ(Text("Display"), "1024");
}

}  // namespace
