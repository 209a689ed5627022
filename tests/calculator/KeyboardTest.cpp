// The keyboard as a desktop user drives the window: the new window takes
// it; it comes back to the control that had it after the memory dialog or
// a message box, however they close, and goes to the display when its
// control is greyed out or hidden; every key the mouse reaches has a route
// from the keyboard that its hint (or its menu item) names, and a refused
// key beeps and says why; Ctrl+Q closes the window; and a mouse wheel turns
// no list that does not have the focus.
#include "WindowFixture.h"

#include "MemoryObject.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <fstream>
#include <functional>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;

// The sequence: 44 in the display, "store", a name and a close of
// the dialog, then "+1" and Return.  Whichever way the dialog closes, the
// keys reach the display again (keys go where the window system sends them:
// see TypeAtFocus).
TEST_F(Window, KeyboardComesBackAfterTheMemoryDialog)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    const struct {
        const char* Way;
        std::function<void(TMemoryDialog&)> Close;
    } ways[] = {
        {"Return", [this](TMemoryDialog&) { PressAtFocus(Qt::Key_Return); }},
        {"Escape", [this](TMemoryDialog&) { PressAtFocus(Qt::Key_Escape); }},
        {"OK", [](TMemoryDialog& d) { d.OkBtn->click(); }},
        {"Cancel", [](TMemoryDialog& d) { d.CaBtn->click(); }},
        {"close box", [](TMemoryDialog& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        Type("Display", "");
        display->setFocus();
        TypeAtFocus("44");
        ASSERT_EQ(display->text(), "44");
        OnMemoryDialog([&](TMemoryDialog& d) {
            TypeAtFocus("forty-four");
            EXPECT_EQ(d.NameEdit->text(), "forty-four");
            way.Close(d);
        });
        Click("StoreBtn");
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), display);
        TypeAtFocus("+1");
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(display->text(), "45");
    }
    EXPECT_EQ(dialogs_, 5);
    EXPECT_EQ(CalculatorMemory().Count(), 2);  // by Return and by OK
}

// A message box closed by a key gives the keyboard back too: the memory
// dialog takes the keys that correct a refused value, and the window the
// keys after the dialog.
TEST_F(Window, KeyboardComesBackAfterAMessageBox)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    display->setFocus();
    TypeAtFocus("7");
    EXPECT_EQ(StoreByKeys("seven", {"x", "8"}), QStringList{"Value is not a valid Floating Point Number"});
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 8);
    TypeAtFocus("+1");
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(display->text(), "8");
}

// Under de_DE the memory dialog refuses "2.5" (the point may be a thousands
// mark) and takes "2,5"; after Return closes the refusal the dialog takes
// the keys that correct the value, and the window the keys after it.
TEST_F(DecimalCommaWindow, TheMemoryDialogTakesKeysAfterItsMessage)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    display->setFocus();
    TypeAtFocus("44");
    EXPECT_EQ(StoreByKeys("two", {"2.5", "2,5"}), QStringList{"Value is not a valid Floating Point Number"});
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Name, "two");
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 2.5);
    TypeAtFocus("+1");
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(display->text(), "45");
}

// "store" and the panel's keys from the keyboard, each route named in the
// key's hint: Ctrl+M stores the display, Ctrl+Shift+M the result ("S"),
// Ctrl+Shift+C copies the result ("C"), Ctrl+R restores the highlighted
// value into the box with the focus ("M", and "Restore" in the display),
// Ctrl+V in a box pastes as its "P" does.
TEST_F(Window, StoreAndThePanelKeysFromTheKeyboard)
{
    Open();
    const std::pair<const char*, const char*> hints[] = {
        {"StoreBtn", "Store Value in Display in Memory (Ctrl+M)"}, {"StoreResultBtn", "Store (Ctrl+Shift+M)"},
        {"CopyResultBtn", "Copy (Ctrl+Shift+C)"},                  {"RestoreArgument1Btn", "Restore (Ctrl+R)"},
        {"RestoreValueBtn", "Restore (Ctrl+R)"},                   {"PasteArgument2Btn", "Paste (Ctrl+V)"},
        {"PasteValueBtn", "Paste (Ctrl+V)"},
    };
    for (const auto& [key, hint] : hints) EXPECT_EQ(W<QAbstractButton>(key)->toolTip(), hint);

    auto* display = W<QLineEdit>("Display");
    display->setFocus();
    TypeAtFocus("44");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "display"); });
    PressAtFocus(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 44);

    // Water, region 1 at 300 K and 3 MPa: h = 115.331273 kJ/kg (IAPWS-IF97
    // verification table).
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Type("Argument1Edit", "30");
    Type("Argument2Edit", "26.85");
    ASSERT_EQ(Text("ResultEdit"), "115.33");
    PressAtFocus(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "115.33");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "result"); });
    PressAtFocus(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(CalculatorMemory().Count(), 2);
    EXPECT_EQ(CalculatorMemory().Items(1).Value, 115.33);
    EXPECT_EQ(dialogs_, 2);

    auto* grid = W<QTableWidget>("MemoryGrid");
    ClickAt(grid->viewport(), RowCentre(0));
    W<QLineEdit>("Argument2Edit")->setFocus();
    PressAtFocus(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Text("Argument2Edit"), "44");
    EXPECT_EQ(Text("Argument1Edit"), "30");
    QApplication::clipboard()->setText("31");
    W<QLineEdit>("Argument1Edit")->selectAll();
    W<QLineEdit>("Argument1Edit")->setFocus();
    PressAtFocus(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("Argument1Edit"), "31");

    display->setText("2*");
    display->setFocus();
    PressAtFocus(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(display->text(), "2*44");
}

// The window opened takes the keyboard into the display, also where
// another window of the program had it: with no window manager nothing
// else gives it to the new window.  (The offscreen platform activates every
// window it shows, so this holds there without the window's own request;
// under X11 without a window manager only that request does it.)
TEST_F(Window, TakesTheKeyboardWhenItOpens)
{
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
    Open();
    EXPECT_EQ(QGuiApplication::focusWindow(), window_->windowHandle());
    TypeAtFocus("12");
    PressAtFocus(Qt::Key_Return);
    EXPECT_EQ(Text("Display"), "12");
}

// Where the control with the focus is greyed out or hidden, the display
// takes the focus, never the next control (the Mode list after the memory
// grid, which a typed "u" turns to Unit Conversion): after "Clear All" by
// the keyboard, Delete of the last row, and a mode or function that hides
// the box being typed in.  The keys typed next go into the display.
TEST_F(Window, TheDisplayTakesTheFocusOfAControlThatGoes)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* mode = W<QComboBox>("ModeList");
    auto typeInto = [&](const char* After) {
        EXPECT_EQ(QApplication::focusWidget(), display) << After;
        display->setText("9");
        TypeAtFocus("u12");
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(display->text(), "Error") << After;  // "9u12" reached the display
        EXPECT_EQ(mode->currentText(), "Properties") << After;
    };

    Store({{"a", 1}, {"b", 2}});
    window_->UpdateMemoryGrid();
    display->setFocus();
    PressAtFocus(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    PressAtFocus(Qt::Key_Menu);
    ASSERT_TRUE(W<QMenu>("MemoryPopupMenu")->isVisible());
    PressAtFocus(Qt::Key_Up);  // from the top round to "Clear All"
    PressAtFocus(Qt::Key_Return);
    ASSERT_EQ(CalculatorMemory().Count(), 0);
    typeInto("Clear All");

    Store({{"a", 1}});
    window_->UpdateMemoryGrid();
    ClickAt(grid->viewport(), RowCentre(0));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    PressAtFocus(Qt::Key_Delete);
    ASSERT_EQ(CalculatorMemory().Count(), 0);
    typeInto("Delete of the last row");

    Choose("FunctionList", "KX_WS_IF97_HPT");
    W<QLineEdit>("Argument2Edit")->setFocus();
    Choose("FunctionList", "KX_WS_IF97_PsatT");
    typeInto("a function of one argument");
    W<QLineEdit>("Argument1Edit")->setFocus();
    Choose("ModeList", "Unit Conversion");
    EXPECT_EQ(QApplication::focusWidget(), display) << "Unit Conversion";
    W<QLineEdit>("ValueEdit")->setFocus();
    Choose("ModeList", "Properties");
    typeInto("Properties");
}

// Ctrl+M with a formula in the display, or with nothing to store, and
// Ctrl+Shift+M without a result: a beep and a hint that says why, no
// dialog.  The memory menu shows the keys of its items.
TEST_F(Window, RefusedStoresSayWhyAndTheMenuShowsItsKeys)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    const struct {
        const char* Display;
        Qt::KeyboardModifiers Keys;
        const char* Hint;
    } cases[] = {
        {"2*3", Qt::ControlModifier, "Only a number is stored: compute the formula with \"=\" first."},
        {"", Qt::ControlModifier, "The display holds no number to store."},
        {"Error", Qt::ControlModifier, "The display holds no number to store."},
        {"2*3", Qt::ControlModifier | Qt::ShiftModifier, "There is no result to store."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Display);
        HideHint();
        ASSERT_FALSE(QToolTip::isVisible());
        display->setText(c.Display);
        display->setFocus();
        PressAtFocus(Qt::Key_M, c.Keys);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.Hint);
    }
    QToolTip::hideText();
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(CalculatorMemory().Count(), 0);

    const std::pair<const char*, QKeySequence> items[] = {
        {"RestoreItem", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"AddItem", QKeySequence()},
        {"ClearItem", QKeySequence(Qt::Key_Delete)},
        {"ClearAllItem", QKeySequence()},
    };
    for (const auto& [item, keys] : items) {
        EXPECT_EQ(W<QAction>(item)->shortcut(), keys) << item;
        EXPECT_TRUE(W<QAction>(item)->isShortcutVisibleInContextMenu()) << item;
    }
}

// Copy and cut with nothing to take (water's PsatT without a result, with
// its temperature box empty or at 5000 C, out of range; an empty display)
// leave what was copied elsewhere on the clipboard and beep with a hint
// that says why, as a refused store does.  A result is copied.
TEST_F(Window, NothingToCopyKeepsTheClipboardAndSaysWhy)
{
    Open();
    const QString precious = "precious 1,234.5";
    auto* clipboard = QApplication::clipboard();
    auto refused = [&](const char* Way, const std::function<void()>& Press, const QString& Hint) {
        SCOPED_TRACE(Way);
        clipboard->setText(precious);
        HideHint();
        ASSERT_FALSE(QToolTip::isVisible());
        Press();
        EXPECT_EQ(clipboard->text(), precious);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), Hint);
    };
    Choose("FunctionList", "KX_WS_IF97_PsatT");
    W<QLineEdit>("Argument1Edit")->setFocus();
    for (const char* temperature : {"", "5000"}) {
        SCOPED_TRACE(temperature);
        Type("Argument1Edit", temperature);
        ASSERT_EQ(Text("ResultEdit"), "");
        refused("Ctrl+Shift+C", [this] { PressAtFocus(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); },
                "There is no result to copy.");
        refused("C", [this] { Click("CopyResultBtn"); }, "There is no result to copy.");
    }
    Type("Display", "");
    refused("Copy", [this] { Click("CopyBtn"); }, "The display holds nothing to copy.");
    refused("Cut", [this] { Click("CutBtn"); }, "The display holds nothing to cut.");
    HideHint();

    // IAPWS-IF97: psat(373.15 K) = 0.101418 MPa, shown as 1.0142 bar(a).
    Type("Argument1Edit", "100");
    PressAtFocus(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), "1.0142");
    EXPECT_FALSE(QToolTip::isVisible());
}

// The keys the memory menu shows beside its items act while it is open:
// Ctrl+R restores the highlighted value into the display and Delete (also
// the keypad's) clears it, each closing the menu as a click on the item
// does.  With no row highlighted both items are greyed and their keys do
// nothing: the menu stays open until Escape.
TEST_F(Window, TheMenuItemsKeysActInTheOpenMenu)
{
    Open();
    Store({{"a", 1}, {"b", 2}, {"c", 3}});
    window_->UpdateMemoryGrid();
    auto* display = W<QLineEdit>("Display");
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* menu = W<QMenu>("MemoryPopupMenu");
    auto openAt = [&](QPoint At) {
        ClickAt(grid->viewport(), At, Qt::RightButton);
        ASSERT_TRUE(menu->isVisible());
    };
    display->setText("2*");
    openAt(RowCentre(1));
    PressAtFocus(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(display->text(), "2*2");

    openAt(RowCentre(0));
    PressAtFocus(Qt::Key_Delete);
    EXPECT_FALSE(menu->isVisible());
    openAt(RowCentre(1));
    PressAtFocus(Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Name, "b");

    openAt(BelowTheRows());
    ASSERT_FALSE(W<QAction>("RestoreItem")->isEnabled());
    PressAtFocus(Qt::Key_R, Qt::ControlModifier);
    PressAtFocus(Qt::Key_Delete);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(display->text(), "2*2");
    EXPECT_EQ(CalculatorMemory().Count(), 1);
    PressAtFocus(Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
}

// Ctrl+Q closes the window, which writes its configuration file.
TEST_F(Window, CtrlQCloses)
{
    Open();
    W<QLineEdit>("Argument1Edit")->setFocus();
    PressAtFocus(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(std::ifstream(ConfigFile()).good());
}

// One notch of the wheel over a list.
void Wheel(QWidget* List)
{
    const QPointF at = QRectF(List->rect()).center();
    QWheelEvent notch(at, List->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(List, &notch);
}

// A wheel over a closed list changes nothing unless the list has the
// keyboard focus: IF97 HPT at 10 bar(a) and 300 degrees C stays.  With the
// focus the wheel picks the next entry, as the arrow keys do.
TEST_F(Window, WheelTurnsOnlyTheListWithTheFocus)
{
    Open();
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Type("Argument1Edit", "10");
    Type("Argument2Edit", "300");
    ASSERT_NE(Text("ResultEdit"), "");
    const QStringList panel = ShownPanel();
    for (const char* name : {"ModeList", "LibraryList", "FunctionList", "Argument1UnitList", "ResultUnitList"}) {
        W<QLineEdit>("Argument1Edit")->setFocus();
        Wheel(W<QComboBox>(name));
        EXPECT_EQ(ShownPanel(), panel) << name;
        EXPECT_FALSE(W<QComboBox>(name)->hasFocus()) << name;
    }
    auto* functions = W<QComboBox>("FunctionList");
    const int shown = functions->currentIndex();
    functions->setFocus();
    Wheel(functions);
    EXPECT_EQ(functions->currentIndex(), shown + 1);
    EXPECT_NE(ShownPanel(), panel);
}

}  // namespace
