// The main window driven through its real widgets on the offscreen platform:
// the property panel end to end, the display's keys and clipboard, the
// memory with its dialog, and the configuration file at close.
#include "WindowFixture.h"

#include "MemoryObject.h"
#include "NumberText.h"

#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;
namespace fs = std::filesystem;

TEST_F(Window, CaptionAndFirstActivation)
{
    Open();
    EXPECT_EQ(window_->windowTitle(), "Kelvara Calculator");
    EXPECT_EQ(W<QComboBox>("ModeList")->currentText(), "Properties");
    EXPECT_EQ(W<QComboBox>("LibraryList")->count(), 16);
    EXPECT_EQ(W<QComboBox>("FunctionList")->currentText(), "KX_WS_IF97_PsatT");
    EXPECT_EQ(W<QLabel>("Argument1Lbl")->text(), "Temperature");
    EXPECT_EQ(W<QComboBox>("Argument1UnitList")->currentText(), DegC);
    EXPECT_EQ(W<QComboBox>("ResultUnitList")->currentText(), "bar(a)");
    // Nothing typed yet is nothing wrong: an empty result and no message.
    EXPECT_EQ(Text("Argument1Edit"), "");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");
}

// Water, region 1 at 300 K and 3 MPa: h = 115.331273 kJ/kg (IAPWS-IF97
// verification table).
TEST_F(Window, PropertiesEndToEnd)
{
    Open();
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Type("Argument1Edit", "30");
    Type("Argument2Edit", "26.85");
    EXPECT_EQ(Text("ResultEdit"), "115.33");
    EXPECT_EQ(Error(), "");

    Choose("Argument1UnitList", "MPa(a)");
    Type("Argument1Edit", "3");
    EXPECT_EQ(Text("ResultEdit"), "115.33");

    Type("Argument2Edit", "300");
    Choose("Argument2UnitList", "K");  // the second argument's unit recomputes too
    EXPECT_EQ(Text("ResultEdit"), "115.33");

    // A box emptied is an input not yet given; a text that is no number is
    // named, argument 1 before argument 2.
    Type("Argument2Edit", "");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");
    Type("Argument2Edit", "3OO");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "Invalid value for Temperature");
    Type("Argument1Edit", "");
    EXPECT_EQ(Error(), "Invalid value for Temperature");
    Type("Argument1Edit", "3 MPa");
    EXPECT_EQ(Error(), "Invalid value for Pressure");
    Type("Argument2Edit", "");
    EXPECT_EQ(Error(), "Invalid value for Pressure");

    Choose("Argument1UnitList", "bar(a)");
    Choose("Argument2UnitList", DegC);
    Type("Argument1Edit", "200");
    Type("Argument2Edit", "900");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), QString::fromLatin1("Temperature higher than maximum value of 800.000 \xB0" "C."));

    // A function change keeps the texts and resets the units: 800 bar and
    // 300 K give h = 184.142828 kJ/kg (same table).
    Choose("Argument1UnitList", "MPa(a)");
    Type("Argument1Edit", "800");
    Type("Argument2Edit", "26.85");
    Choose("FunctionList", "KX_WS_IF97_SPT");
    Choose("FunctionList", "KX_WS_IF97_HPT");
    EXPECT_EQ(W<QComboBox>("Argument1UnitList")->currentText(), "bar(a)");
    EXPECT_EQ(Text("ResultEdit"), "184.14");
}

// A conversion result stands only beside the quantity and the two units it
// was converted with.
TEST_F(Window, UnitConversion)
{
    Open();
    Choose("ModeList", "Unit Conversion");
    EXPECT_EQ(W<QLabel>("ResultLbl")->text(), "Result");
    EXPECT_EQ(W<QComboBox>("PropList")->currentIndex(), -1);  // no quantity shown over empty unit lists
    EXPECT_EQ(W<QComboBox>("UnitList")->count(), 0);
    Choose("PropList", "Temperature");
    EXPECT_EQ(W<QComboBox>("UnitList")->currentIndex(), -1);
    EXPECT_EQ(W<QComboBox>("ConvertToList")->currentIndex(), -1);
    Type("ValueEdit", "100");
    EXPECT_EQ(Text("ResultEdit"), "");  // no unit chosen: no result, not 0
    Choose("UnitList", DegC);
    EXPECT_EQ(Text("ResultEdit"), "");
    Choose("ConvertToList", QString::fromLatin1("\xB0" "F"));
    EXPECT_EQ(Text("ResultEdit"), "212");
    Type("ValueEdit", "x");
    EXPECT_EQ(Text("ResultEdit"), "");
    Type("ValueEdit", "100");
    EXPECT_EQ(Text("ResultEdit"), "212");

    // A new quantity clears the last quantity's result.
    Choose("PropList", "Entropy");
    EXPECT_EQ(Text("ResultEdit"), "");
    // 1 kJ/kgK is 0.23884587906023735 BTU/lbF (the table's constant).
    Choose("UnitList", "kJ/kgK");
    Choose("ConvertToList", "BTU/lbF");
    EXPECT_EQ(Text("ResultEdit"), "23.8845879060237");

    // Back to properties and again to conversion: the quantity, its units
    // and the result stay together.
    Choose("ModeList", "Properties");
    Choose("ModeList", "Unit Conversion");
    EXPECT_EQ(W<QComboBox>("PropList")->currentText(), "Entropy");
    EXPECT_EQ(Text("ResultEdit"), "23.8845879060237");

    // Compressibility offers its unit list like every other quantity.
    Choose("PropList", "Compressibility");
    EXPECT_EQ(W<QComboBox>("UnitList")->count(), 1);
    Choose("UnitList", "-");
    Choose("ConvertToList", "-");
    Type("ValueEdit", "0.95");
    EXPECT_EQ(Text("ResultEdit"), "0.95");
}

// A value without a conversion leaves the result empty and says why in the
// error label, as a property function's refusal does: past the largest
// Double (1.797E308) in the unit converted to, or already in bar(a), which
// every pressure goes through; a temperature below absolute zero, in the
// unit it was typed in (-300 C gave -26.85 K).  A value that converts
// takes the message away.
TEST_F(Window, ConversionsWithoutAResultSayWhy)
{
    Open();
    const struct {
        const char* Quantity;
        const char* Value;
        QString From;
        QString To;
        QString Error;
    } cases[] = {
        {"Absolute Pressure", "1E308", "bar(a)", "psi(a)", "Result beyond the range of a double in psi(a)."},
        {"Absolute Pressure", "1e308", "MPa(a)", "Pa(a)", "Value in MPa(a) beyond the range of a double in bar(a)."},
        {"Temperature", "-300", DegC, "K", "Temperature lower than absolute zero, -273.150 " + DegC + "."},
        {"Temperature", "-1", "K", DegC, "Temperature lower than absolute zero, 0.000 K."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        ConvertBetween(c.Quantity, c.From, c.To);
        Type("ValueEdit", c.Value);
        EXPECT_EQ(Text("ResultEdit"), "");
        EXPECT_EQ(Error(), c.Error);
    }
    Type("ValueEdit", "0");
    EXPECT_EQ(Text("ResultEdit"), "-273.15");
    EXPECT_EQ(Error(), "");
}

// Every drop-down list opens showing its entries and takes a click, also
// after the mode has changed back and forth with every list's popup built.
// Each pass goes through both modes, each click a change: the properties
// mode starts again from the first library, and the quantity changes twice.
TEST_F(Window, DropDownListsOpenAndChooseAfterModeChanges)
{
    Open();
    const std::pair<const char*, QString> clicks[] = {
        {"LibraryList", "KX_R134a_FE"},
        {"FunctionList", "KX_R134a_FE_HPT"},
        {"Argument1UnitList", "MPa(a)"},
        {"Argument2UnitList", "K"},
        {"ResultUnitList", "BTU/lb"},
        {"ModeList", "Unit Conversion"},
        {"PropList", "Absolute Pressure"},
        {"ConvertToList", "psi(a)"},
        {"PropList", "Temperature"},
        {"UnitList", "K"},
        {"ConvertToList", QString::fromLatin1("\xB0" "F")},
        {"ModeList", "Properties"},
    };
    // Pass 1 builds the popups; pass 2 opens the conversion lists after
    // Properties, Unit Conversion, Properties, Unit Conversion, and pass 3
    // the others after a fourth change.
    for (int pass = 1; pass <= 3; ++pass) {
        for (const auto& [list, entry] : clicks) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            PickFromPopup(list, entry);
            if (HasFatalFailure()) return;
        }
    }
    // The clicks reached the panel: 100 K is -279.67 degrees Fahrenheit.
    Type("ValueEdit", "100");
    Choose("ModeList", "Unit Conversion");
    EXPECT_EQ(Text("ResultEdit"), "-279.67");
}

// Picking the entry a list already shows, by a click or by Return in its
// open list, changes nothing: the arguments, their units, a unit the user
// chose and the result stay.  Only another entry sets up what depends on
// the list.
TEST_F(Window, PickingTheShownEntryChangesNothing)
{
    Open();
    auto panel = [this] { return ShownPanel(); };
    Choose("LibraryList", "KX_R134a_FE");
    Choose("FunctionList", "KX_R134a_FE_HPT");
    Type("Argument1Edit", "10");
    Type("Argument2Edit", "25");
    Choose("ResultUnitList", "BTU/lb");
    ASSERT_NE(Text("ResultEdit"), "");
    const QStringList properties = panel();
    for (const TPick how : {TPick::Click, TPick::Return}) {
        for (const auto& [list, entry] : {std::pair{"ModeList", "Properties"}, {"LibraryList", "KX_R134a_FE"},
                                          {"FunctionList", "KX_R134a_FE_HPT"}}) {
            PickInPopup(list, entry, how);
            EXPECT_EQ(panel(), properties) << list << (how == TPick::Click ? " clicked" : " by Return");
        }
    }

    ConvertBetween("Temperature", DegC, "K");
    Type("ValueEdit", "25");
    ASSERT_EQ(Text("ResultEdit"), "298.15");
    const QStringList conversion = panel();
    for (const auto& [list, entry] : {std::pair{"ModeList", "Unit Conversion"}, {"PropList", "Temperature"}}) {
        PickInPopup(list, entry);
        EXPECT_EQ(panel(), conversion) << list;
    }

    // Another library starts again from its first function.
    Choose("ModeList", "Properties");
    PickInPopup("LibraryList", "KX_R134a_FE");
    EXPECT_EQ(W<QComboBox>("FunctionList")->currentText(), "KX_R134a_FE_PsatT");
}

// Tab goes through the window as it is laid out, in both modes and for one
// and two arguments: the display, the memory grid as one stop (none while
// the memory is empty), then the panel row by row.  Passing the grid leaves
// its highlight alone.
TEST_F(Window, TabFollowsTheLayout)
{
    Store({{"first", 1.5}, {"second", 2.5}});
    Open();
    auto tabOrder = [this] {
        W<QLineEdit>("Display")->setFocus();
        QStringList stops;
        for (int i = 0; i < 20 && (stops.isEmpty() || stops.back() != "Display"); ++i) {
            QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
            stops << window_->focusWidget()->objectName();
        }
        return stops;
    };
    auto* grid = W<QTableWidget>("MemoryGrid");
    ClickAt(grid->viewport(), RowCentre(1));
    EXPECT_EQ(tabOrder(), (QStringList{"MemoryGrid", "ModeList", "LibraryList", "FunctionList", "Argument1UnitList",
                                       "Argument1Edit", "ResultUnitList", "ResultEdit", "Display"}));
    EXPECT_EQ(HighlightedRows(), QList<int>{1});

    Choose("FunctionList", "KX_WS_IF97_HPT");
    EXPECT_EQ(tabOrder(), (QStringList{"MemoryGrid", "ModeList", "LibraryList", "FunctionList", "Argument1UnitList",
                                       "Argument1Edit", "Argument2UnitList", "Argument2Edit", "ResultUnitList",
                                       "ResultEdit", "Display"}));
    Choose("ModeList", "Unit Conversion");
    EXPECT_EQ(tabOrder(), (QStringList{"MemoryGrid", "ModeList", "PropList", "UnitList", "ValueEdit", "ConvertToList",
                                       "ResultEdit", "Display"}));
    Menu("ClearAllItem");
    EXPECT_EQ(tabOrder(),
              (QStringList{"ModeList", "PropList", "UnitList", "ValueEdit", "ConvertToList", "ResultEdit", "Display"}));
}

TEST_F(Window, EqualsKeyAndDisplayFormat)
{
    Open();
    const struct {
        const char* Formula;
        const char* Shown;
    } cases[] = {
        {"1/3", "0.333333333333333"}, {"1E20", "1E20"}, {"1.5E-5", "1.5E-5"}, {"", "Error"},
        {"A1", "Error"},              {"A1/0", "Error"}, {"1/0", "Error"},    {"log(1000)", "3"},
    };
    for (const auto& c : cases) {
        Type("Display", c.Formula);
        Click("ExecuteBtn");
        EXPECT_EQ(Text("Display").toStdString(), c.Shown) << c.Formula;
        EXPECT_EQ(W<QLineEdit>("Display")->cursorPosition(), Text("Display").size());
    }
}

// Return and the keypad's Enter in the display evaluate as "=" does, for a
// formula that computes and for ones that fail; in another box they leave
// the display alone.
TEST_F(Window, ReturnAndEnterEvaluateTheDisplay)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                             {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const char* formula : {"2*3", "1/0", "2*(3", "A1"}) {
        Type("Display", formula);
        Click("ExecuteBtn");
        const QString byEquals = display->text();
        for (const auto& [key, modifier] : keys) {
            Type("Display", formula);
            display->home(false);
            QTest::keyClick(display, key, modifier);
            EXPECT_EQ(display->text(), byEquals) << formula << " key " << key;
            EXPECT_EQ(display->cursorPosition(), display->text().size()) << formula;
        }
    }
    Type("Display", "2*3");
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(display->text(), "6");

    Type("Display", "2*3");
    Type("Argument1Edit", "20");
    QTest::keyClick(W<QLineEdit>("Argument1Edit"), Qt::Key_Return);
    EXPECT_EQ(display->text(), "2*3");
    EXPECT_EQ(Text("Argument1Edit"), "20");
}

TEST_F(Window, KeysReplaceTheSelectionAndCutEmptiesTheDisplay)
{
    Open();
    auto* display = W<QLineEdit>("Display");
    display->setText("12345");
    display->setSelection(1, 2);
    Click("SevenBtn");
    EXPECT_EQ(display->text(), "1745");
    EXPECT_EQ(QApplication::clipboard()->text(), "7");
    Click("SinBtn");
    EXPECT_EQ(display->text(), "17Sin(45");
    EXPECT_EQ(QApplication::clipboard()->text(), "Sin(");

    // The log key's function is known: base 10.
    display->clear();
    Click("LogBtn");
    for (const char* key : {"OneBtn", "ZeroBtn", "ZeroBtn", "ZeroBtn", "RBraceBtn"}) Click(key);
    EXPECT_EQ(display->text(), "Log(1000)");
    Click("ExecuteBtn");
    EXPECT_EQ(display->text(), "3");

    display->setText("abc");
    display->deselect();
    Click("CutBtn");
    EXPECT_EQ(display->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");

    display->setText("2*3");
    Click("CopyBtn");
    Click("ClearBtn");
    EXPECT_EQ(display->text(), "");
    Click("PasteBtn");
    EXPECT_EQ(display->text(), "2*3");
}

TEST_F(Window, StoreClearAndRestore)
{
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    EXPECT_FALSE(grid->isEnabled());
    Type("Display", "Error");
    EXPECT_FALSE(W<QPushButton>("StoreBtn")->isEnabled());

    Type("Display", "1/3");
    Click("ExecuteBtn");
    ASSERT_TRUE(W<QPushButton>("StoreBtn")->isEnabled());
    QString shownValue;
    OnMemoryDialog([&](TMemoryDialog& d) {
        shownValue = d.ValueEdit->text();
        NameAndOk(d, "third");
    });
    Click("StoreBtn");
    EXPECT_EQ(shownValue, "0.333333333333333");
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(GridRow(0), (QStringList{"1", "third", "0.333333333333333"}));

    for (const char* name : {"b", "c"}) {
        OnMemoryDialog([name](TMemoryDialog& d) { NameAndOk(d, name); });
        Menu("AddItem");
    }
    // Cancel stores nothing, whatever the value text.
    OnMemoryDialog([](TMemoryDialog& d) {
        d.ValueEdit->setText("not a number");
        d.CaBtn->click();
    });
    Menu("AddItem");
    // OK insists on a number: the message is confirmed, the dialog stays open.
    bool stayedOpen = false;
    OnMemoryDialog([&](TMemoryDialog& d) {
        d.ValueEdit->setText("1,2,3");
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                EXPECT_EQ(box->text(), "Value is not a valid Floating Point Number");
                box->accept();
            }
        });
        d.OkBtn->click();
        stayedOpen = d.isVisible();
        d.ValueEdit->setText("2.5");
        NameAndOk(d, "d");
    });
    Menu("AddItem");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs_, 5);
    grid->selectRow(3);
    Menu("ClearItem");
    EXPECT_EQ(grid->rowCount(), 3);

    // A press on a row selects it; the right button opens the menu; below
    // the last row nothing stays selected and "Clear" keeps every row.
    ClickAt(grid->viewport(), RowCentre(2));
    EXPECT_EQ(grid->currentRow(), 2);
    ClickAt(grid->viewport(), BelowTheRows());
    Menu("ClearItem");
    EXPECT_EQ(grid->rowCount(), 3);
    ClickAt(grid->viewport(), RowCentre(1), Qt::RightButton);
    EXPECT_EQ(grid->currentRow(), 1);
    auto* menu = W<QMenu>("MemoryPopupMenu");
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    Menu("ClearItem");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(GridRow(0), (QStringList{"1", "third", "0.333333333333333"}));
    EXPECT_EQ(GridRow(1), (QStringList{"2", "c", "0"}));

    auto* display = W<QLineEdit>("Display");
    display->setText("2*x");
    display->setSelection(2, 1);
    grid->selectRow(0);
    Menu("RestoreItem");
    EXPECT_EQ(display->text(), "2*0.333333333333333");

    grid->selectRow(0);
    Click("RestoreArgument1Btn");
    EXPECT_EQ(Text("Argument1Edit"), "0.333333333333333");

    Menu("ClearAllItem");
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(GridRow(0), (QStringList{"", "", ""}));
}

// The memory's row actions use only the row shown highlighted.  A right
// click on a row highlights it; one below the rows clears the highlight and
// greys "Restore" and "Clear" out, leaving "Add" and "Clear All".
TEST_F(Window, MemoryActsOnTheHighlightedRowOnly)
{
    Store({{"first", 1.5}, {"second", 2.5}});
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* menu = W<QMenu>("MemoryPopupMenu");
    auto* display = W<QLineEdit>("Display");
    auto rowActionsEnabled = [&](bool Enabled) {
        EXPECT_EQ(W<QAction>("RestoreItem")->isEnabled(), Enabled);
        EXPECT_EQ(W<QAction>("ClearItem")->isEnabled(), Enabled);
        EXPECT_TRUE(W<QAction>("AddItem")->isEnabled());
        EXPECT_TRUE(W<QAction>("ClearAllItem")->isEnabled());
    };
    auto rowActionsChangeNothing = [&] {
        display->setText("2*");
        Menu("RestoreItem");
        Menu("ClearItem");
        Click("RestoreArgument1Btn");
        EXPECT_EQ(display->text(), "2*");
        EXPECT_EQ(Text("Argument1Edit"), "");
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(GridRow(0), (QStringList{"1", "first", "1.5"}));
    };

    ASSERT_TRUE(HighlightedRows().isEmpty());
    rowActionsChangeNothing();

    ClickAt(grid->viewport(), RowCentre(0));
    ASSERT_EQ(HighlightedRows(), QList<int>{0});
    ClickAt(grid->viewport(), BelowTheRows(), Qt::RightButton);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(HighlightedRows().isEmpty());
    rowActionsEnabled(false);
    menu->hide();
    rowActionsChangeNothing();

    ClickAt(grid->viewport(), RowCentre(1), Qt::RightButton);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(HighlightedRows(), QList<int>{1});
    rowActionsEnabled(true);
    menu->hide();
    Menu("RestoreItem");
    EXPECT_EQ(display->text(), "2*2.5");
    Menu("ClearItem");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(GridRow(0), (QStringList{"1", "first", "1.5"}));
    // The value cleared takes its highlight along: a second Clear keeps row 1.
    EXPECT_TRUE(HighlightedRows().isEmpty());
    Menu("ClearItem");
    EXPECT_EQ(CalculatorMemory().Count(), 1);
}

// A value stored while the grid has more rows than it shows is scrolled
// into view, by each of the three ways of storing.
TEST_F(Window, StoredValueScrolledIntoView)
{
    for (int i = 0; i < 30; ++i)
        CalculatorMemory().AddToMemory(i, [](TMemoryElement& e) { e.Name = "kept"; return true; });
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto lastRowShown = [&] {
        const QRect row = grid->visualRect(grid->model()->index(grid->rowCount() - 1, 2));
        return grid->viewport()->rect().contains(row);
    };
    ASSERT_FALSE(lastRowShown());

    Type("Display", "7");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "from the display"); });
    Click("StoreBtn");
    ASSERT_EQ(grid->rowCount(), 31);
    EXPECT_TRUE(lastRowShown());

    grid->scrollToTop();
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "added"); });
    Menu("AddItem");
    ASSERT_EQ(grid->rowCount(), 32);
    EXPECT_TRUE(lastRowShown());

    grid->scrollToTop();
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Type("Argument1Edit", "30");
    Type("Argument2Edit", "26.85");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "a result"); });
    Click("StoreResultBtn");
    ASSERT_EQ(grid->rowCount(), 33);
    EXPECT_EQ(GridRow(32)[1], "a result");
    EXPECT_TRUE(lastRowShown());

    // A cancelled dialog leaves the grid where the user put it.
    grid->scrollToTop();
    OnMemoryDialog([](TMemoryDialog& d) { d.CaBtn->click(); });
    Menu("AddItem");
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(Window, StoringTheResult)
{
    Open();
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Type("Argument1Edit", "30");
    Type("Argument2Edit", "");
    Click("StoreResultBtn");  // an empty result box: nothing to store, no dialog
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(CalculatorMemory().Count(), 0);

    Type("Argument2Edit", "26.85");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "twenty-six characters long"); });
    Click("StoreResultBtn");
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Name, "twenty-six character");  // 20 taken
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 115.33);  // as shown, 5 digits
}

// A number copied from a spreadsheet cell or a terminal ends in a line
// break or a tab.  Every box that reads a number takes it, however it got
// there (the paste key, Ctrl+V, typed): the argument boxes, the value to
// convert, the memory dialog and the display's store key.  Water at 300 K
// boils at 3.53658941 kPa (IAPWS-IF97 verification table).
TEST_F(Window, WhiteSpaceAroundANumberIsNotRead)
{
    Open();
    const char* texts[] = {"26.85\n", "26.85\t\n", "26.85\r\n", " \t26.85 \r\n", "\n26.85"};
    auto* argument = W<QLineEdit>("Argument1Edit");
    for (const char* text : texts) {
        const std::string shown = QByteArray(text).toHex().toStdString();
        QApplication::clipboard()->setText(text);
        argument->clear();
        Click("PasteArgument1Btn");
        EXPECT_EQ(Text("ResultEdit"), "0.035366") << shown << " by the paste key";
        EXPECT_EQ(Error(), "") << shown;
        argument->clear();
        argument->setFocus();
        PressAtFocus(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text("ResultEdit"), "0.035366") << shown << " by Ctrl+V";
    }
    Type("Argument1Edit", "\r\n");  // white space only: nothing given yet
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");

    ConvertBetween("Temperature", DegC, "K");
    for (const char* text : texts) {
        QApplication::clipboard()->setText(text);
        W<QLineEdit>("ValueEdit")->clear();
        Click("PasteValueBtn");
        EXPECT_EQ(Text("ResultEdit"), "300") << QByteArray(text).toHex().toStdString();
        EXPECT_EQ(Error(), "");
    }

    Type("Display", "44\r\n");
    ASSERT_TRUE(W<QPushButton>("StoreBtn")->isEnabled());
    OnMemoryDialog([](TMemoryDialog& d) {
        d.ValueEdit->setText("2.5\t\r\n");
        NameAndOk(d, "pasted");
    });
    Click("StoreBtn");
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 2.5);
}

// Web pages and spreadsheets hand out numbers with other white space: the
// no-break space U+00A0, the narrow no-break space U+202F, the thin space
// U+2009, the ideographic space U+3000, the line separator U+2028.  Around a
// number or a formula it is not read, wherever the calculator reads one.
// Water at 300 K boils at 3.53658941 kPa (IAPWS-IF97 verification table).
TEST_F(Window, UnicodeWhiteSpaceAroundANumberIsNotRead)
{
    Open();
    const QString spaces[] = {QString(QChar(0x00A0)), QString(QChar(0x202F)), QString(QChar(0x2009)),
                              QString(QChar(0x3000)), QString(QChar(0x2028)),
                              QString(QChar(0x00A0)) + QChar(0x2009) + "\t"};
    auto wrapped = [](const QString& Space, const QString& Number, int Where) {
        return (Where != 1 ? Space : QString()) + Number + (Where != 0 ? Space : QString());
    };
    for (const QString& space : spaces) {
        for (int where = 0; where < 3; ++where) {  // before, after, both
            const QString text = wrapped(space, "26.85", where);
            SCOPED_TRACE(QString::number(space.front().unicode(), 16).toStdString() + " at " + std::to_string(where));
            Choose("ModeList", "Properties");
            QApplication::clipboard()->setText(text);
            W<QLineEdit>("Argument1Edit")->clear();
            Click("PasteArgument1Btn");
            EXPECT_EQ(Text("ResultEdit"), "0.035366");
            EXPECT_EQ(Error(), "");

            ConvertBetween("Temperature", DegC, "K");
            Type("ValueEdit", text);
            EXPECT_EQ(Text("ResultEdit"), "300");
            EXPECT_EQ(Error(), "");

            Type("Display", wrapped(space, "2*3", where));
            Click("ExecuteBtn");
            EXPECT_EQ(Text("Display"), "6");
            Type("Display", wrapped(space, "44", where));
            EXPECT_TRUE(W<QPushButton>("StoreBtn")->isEnabled());
            OnMemoryDialog([&](TMemoryDialog& d) {
                d.ValueEdit->setText(wrapped(space, "2.5", where));
                NameAndOk(d, "pasted");
            });
            Click("StoreBtn");
            ASSERT_EQ(CalculatorMemory().Count(), 1);
            EXPECT_EQ(CalculatorMemory().Items(0).Value, 2.5);
            CalculatorMemory().ClearMemory();
        }
    }
    // White space alone is no number given yet; inside a number it is no number.
    Choose("ModeList", "Properties");
    Type("Argument1Edit", spaces[0]);
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");
    Type("Argument1Edit", QString("26") + QChar(0x2009) + "85");
    EXPECT_EQ(Error(), "Invalid value for Temperature");
}

std::string FileBytes(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Window, ConfigurationWrittenAtClose)
{
    Open();
    EXPECT_EQ(window_->Options().SteamLibraryOption, 1);
    EXPECT_EQ(window_->Options().UnitSystemOption, 0);
    window_->close();
    EXPECT_EQ(FileBytes(ConfigFile()), "1\r\n0\r\n");
}

TEST_F(Window, UnwritableConfigurationIsReportedAndTheWindowCloses)
{
    window_ = std::make_unique<TKXCalculatorForm>(folder_ / "no such folder" / ConfigurationFileName);
    window_->show();
    QApplication::processEvents();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(window_->close());
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_NE(report.find("cannot be written"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

TEST_F(Window, EngineeringUnitsKeptAndWrittenBack)
{
    std::ofstream(ConfigFile(), std::ios::binary) << "7\r\n1\r\n";
    Open();
    EXPECT_EQ(window_->Options().SteamLibraryOption, 7);
    EXPECT_EQ(W<QComboBox>("Argument1UnitList")->currentText(), QString::fromLatin1("\xB0" "F"));
    EXPECT_EQ(W<QComboBox>("ResultUnitList")->currentText(), "psi(a)");

    // The engineering unit of a vapour fraction ("Dec") is no unit of the
    // table: no unit is chosen, so no number stands in the result box until
    // the user picks one.
    Choose("FunctionList", "KX_WS_IF97_XPH");
    EXPECT_EQ(W<QComboBox>("ResultUnitList")->currentIndex(), -1);
    Type("Argument1Edit", "14.5");
    Type("Argument2Edit", "500");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");
    Choose("ResultUnitList", "-");
    EXPECT_NE(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");

    window_->close();
    EXPECT_EQ(FileBytes(ConfigFile()), "7\r\n1\r\n");
}

// Under a decimal comma the keypad's decimal key types the comma, and every
// result of "=" computes again.
TEST_F(DecimalCommaWindow, KeypadAndEqualsKey)
{
    Open();
    EXPECT_EQ(W<QPushButton>("PeriodBtn")->text(), ",");
    for (const char* key : {"OneBtn", "PeriodBtn", "FiveBtn", "TimesBtn", "TwoBtn"}) Click(key);
    EXPECT_EQ(Text("Display"), "1,5*2");
    Click("ExecuteBtn");
    EXPECT_EQ(Text("Display"), "3");

    Type("Display", "1.5*2");
    Click("ExecuteBtn");
    EXPECT_EQ(Text("Display"), "3");

    Type("Display", "1/3");
    Click("ExecuteBtn");
    EXPECT_EQ(Text("Display"), "0,333333333333333");
    EXPECT_TRUE(W<QPushButton>("StoreBtn")->isEnabled());
    W<QLineEdit>("Display")->end(false);
    for (const char* key : {"TimesBtn", "ThreeBtn"}) Click(key);
    Click("ExecuteBtn");
    const auto again = TextToFloat(Text("Display").toStdString());
    ASSERT_TRUE(again.has_value()) << Text("Display").toStdString();
    EXPECT_NEAR(*again, 1.0, 1e-14);  // 0,333333333333333 times 3: 1 to the display's 15 digits

    Type("Display", "sqrt(2,25)");
    Click("ExecuteBtn");
    EXPECT_EQ(Text("Display"), "1,5");
}

// Under a decimal comma a value typed with a point is refused, as "1.234"
// could be a thousands mark: the panel's arguments and the value to convert
// name the box, and the memory dialog keeps itself open with its message.
// With the comma the same values compute.
TEST_F(DecimalCommaWindow, ARefusedDecimalPointIsNamedWhereverAValueIsTyped)
{
    Open();
    Type("Argument1Edit", "373.946");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "Invalid value for Temperature");
    Type("Argument1Edit", "100");
    EXPECT_NE(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "");

    ConvertBetween("Temperature", DegC, "K");
    Type("ValueEdit", "10.5");
    EXPECT_EQ(Text("ResultEdit"), "");
    EXPECT_EQ(Error(), "Invalid value for Value");
    Type("ValueEdit", "10,5");
    EXPECT_EQ(Text("ResultEdit"), "283,65");
    EXPECT_EQ(Error(), "");
    Type("ValueEdit", "");
    EXPECT_EQ(Error(), "");  // a box not yet filled is nothing wrong
    Type("ValueEdit", "-300");
    EXPECT_EQ(Error(), "Temperature lower than absolute zero, -273,150 " + DegC + ".");

    QString message;
    OnMemoryDialog([&](TMemoryDialog& d) {
        d.ValueEdit->setText("10.5");
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        d.OkBtn->click();
        EXPECT_TRUE(d.isVisible());
        d.ValueEdit->setText("10,5");
        NameAndOk(d, "comma");
    });
    Menu("AddItem");
    EXPECT_EQ(message, "Value is not a valid Floating Point Number");
    ASSERT_EQ(CalculatorMemory().Count(), 1);
    EXPECT_EQ(CalculatorMemory().Items(0).Value, 10.5);
}

}  // namespace
