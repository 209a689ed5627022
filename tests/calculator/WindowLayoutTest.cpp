// The window's sizes follow its content: at the default font every stored
// value, every box that can hold a 15-digit number, and every caption, label
// and list entry shows whole.  The room a widget gives its text is read from
// the widget's own geometry and style; a text's width from its font.
#include "WindowFixture.h"

#include "MemoryObject.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;

// QLineEdit keeps 2 pixels free on each side of its text.
constexpr int LineEditMargin = 2;

// The width in which an edit box draws its text.
int VisibleWidth(const QLineEdit& Edit)
{
    QStyleOptionFrame option;
    option.initFrom(&Edit);
    option.rect = Edit.contentsRect();
    option.lineWidth = Edit.hasFrame() ? Edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Edit) : 0;
    const QRect contents = Edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &Edit);
    return contents.marginsRemoved(Edit.textMargins()).width() - 2 * LineEditMargin;
}

// The text and the caret's pixel fit the box.
void ExpectFits(const QLineEdit& Edit, const QString& Text)
{
    const int advance = Edit.fontMetrics().horizontalAdvance(Text);
    EXPECT_LE(advance + 1, VisibleWidth(Edit)) << Edit.objectName().toStdString() << ": " << Text.toStdString();
}

// Where the box draws its caret, after the scrolling of its last paint.
int CaretX(const QLineEdit& Edit) { return Edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); }

// The box, painted with its caret after the last character, did not scroll:
// its first character stands where it stands for a one-character text.
bool ShowsFromFirstCharacter(QLineEdit& Edit)
{
    const QString text = Edit.text();
    Edit.setText("1");
    Edit.setCursorPosition(0);
    Edit.grab();
    const int start = CaretX(Edit);
    Edit.setText(text);
    Edit.end(false);
    Edit.grab();  // painting scrolls a text that does not fit to the caret
    Edit.setCursorPosition(0);
    return CaretX(Edit) == start;
}

// The room a grid cell gives its text: the cell less the style's text
// margins, and only as far as the grid's viewport shows it.
int VisibleWidth(const QTableWidget& Grid, int Row, int Column)
{
    const QRect cell = Grid.visualRect(Grid.model()->index(Row, Column));
    const int margin = Grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &Grid) + 1;
    const int right = std::min(cell.right(), Grid.viewport()->width() - 1);
    return right + 1 - cell.left() - 2 * margin;
}

// The room a drop-down list gives its chosen entry.
int VisibleWidth(const QComboBox& List)
{
    QStyleOptionComboBox option;
    option.initFrom(&List);
    option.rect = List.rect();
    option.editable = List.isEditable();
    const QRect field = List.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &List);
    return field.width() - 2;  // the label is drawn 1 inside the field on each side
}

int VisibleWidth(const QPushButton& Key)
{
    QStyleOptionButton option;
    option.initFrom(&Key);
    option.rect = Key.rect();
    return Key.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &Key).width();
}

// Values whose 15-digit texts are the longest the display's format writes.
const double LongValues[] = {
    -8.88888888888888E-308, -1.79769313486231E308, 4.94065645841247E-324, -0.000188888888888889,
    1.0 / 3.0,              123456789012345,       -9.99999999999999E-100,
};

// Every stored value shows whole in its cell at the window's start size,
// also when there are more rows than fit and the scroll bar shows; names of
// 20 characters show whole.
TEST_F(Window, MemoryValuesFitTheirCells)
{
    const char* names[] = {"twenty character nam", "STEAM ENTHALPY AT P1", "h inlet, stage 12 HP"};
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < std::size(LongValues); ++k)
            CalculatorMemory().AddToMemory(LongValues[k], [&](TMemoryElement& e) { e.Name = names[i]; return true; });
    Open();
    const QSize startSize = window_->size();
    auto* grid = W<QTableWidget>("MemoryGrid");
    QApplication::processEvents();
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window_->size(), startSize);
    const QFontMetrics metrics = grid->fontMetrics();
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c : {1, 2}) {
            const QString text = grid->item(r, c)->text();
            EXPECT_LE(metrics.horizontalAdvance(text), VisibleWidth(*grid, r, c)) << r << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(grid->item(0, 2)->text(), "-8.88888888888888E-308");
}

// Every box that can hold a 15-digit number shows it from its first digit:
// the arguments, the value to convert, the result (15 digits in conversion
// mode), the display and the memory dialog's value.
TEST_F(Window, FifteenDigitBoxesShowTheirFirstDigit)
{
    Open();
    const QString widest = "-8.88888888888888E-308";
    auto checkBoxes = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* box = W<QLineEdit>(name);
            ASSERT_TRUE(box->isVisibleTo(window_.get())) << name;
            ExpectFits(*box, widest);
            box->setText(widest);
            EXPECT_TRUE(ShowsFromFirstCharacter(*box)) << name;
        }
    };
    Choose("FunctionList", "KX_WS_IF97_HPT");
    checkBoxes({"Argument1Edit", "Argument2Edit", "ResultEdit", "Display"});
    Choose("ModeList", "Unit Conversion");
    checkBoxes({"ValueEdit", "ResultEdit"});

    // A conversion result and a value restored from the memory.
    Choose("PropList", "Entropy");
    Choose("UnitList", "kJ/kgK");
    Choose("ConvertToList", "BTU/lbF");
    Type("ValueEdit", "100");
    ASSERT_EQ(Text("ResultEdit"), "23.8845879060237");
    EXPECT_TRUE(ShowsFromFirstCharacter(*W<QLineEdit>("ResultEdit")));
    CalculatorMemory().AddToMemory(-1.0 / 3.0E300, [](TMemoryElement& e) { e.Name = "tiny"; return true; });
    window_->UpdateMemoryGrid();
    W<QTableWidget>("MemoryGrid")->selectRow(0);
    Click("RestoreValueBtn");
    ASSERT_EQ(Text("ValueEdit"), "-3.33333333333333E-301");
    EXPECT_TRUE(ShowsFromFirstCharacter(*W<QLineEdit>("ValueEdit")));

    // The memory dialog, laid out and shown.
    QString shown;
    OnMemoryDialog([&](TMemoryDialog& d) {
        d.ValueEdit->setText(widest);
        ExpectFits(*d.ValueEdit, widest);
        EXPECT_TRUE(ShowsFromFirstCharacter(*d.ValueEdit));
        shown = d.ValueEdit->text();
        d.CaBtn->click();
    });
    Menu("AddItem");
    EXPECT_EQ(shown, widest);
}

// The property panel's result box shows 5 significant digits and the
// four-digit exponent.
TEST_F(Window, PropertyResultShowsItsDigitsAndExponent)
{
    Open();
    for (const char* text : {"-1.2346E-0005", "1.2346E0005"}) ExpectFits(*W<QLineEdit>("ResultEdit"), text);
    // 123456.7 kJ/kg in the result box: the 5-digit format.
    Choose("FunctionList", "KX_WS_IF97_HPT");
    Choose("ResultUnitList", "kJ/kg");
    Type("Argument1Edit", "30");
    Type("Argument2Edit", "26.85");
    EXPECT_TRUE(ShowsFromFirstCharacter(*W<QLineEdit>("ResultEdit")));
}

// Every caption, label and list entry shows whole, for every registered
// function and in both modes, and every control lies inside the window.
TEST_F(Window, NoTextIsCut)
{
    Open();
    const QSize startSize = window_->size();
    auto checkVisible = [&](const std::string& where) {
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window_.get()) || w->inherits("QScrollBar") || w->inherits("QHeaderView")) continue;
            const QRect inWindow(w->mapTo(window_.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(window_->rect().contains(inWindow)) << where << " " << w->objectName().toStdString();
        }
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window_.get()) || label->text().isEmpty()) continue;
            EXPECT_LE(label->sizeHint().width(), label->width()) << where << " " << label->text().toStdString();
            if (label->objectName() != "ErrorMsgLbl") {
                EXPECT_LT(label->geometry().right(), W<QComboBox>("ModeList")->x()) << where << " " << label->text().toStdString();
            }
        }
        for (const QComboBox* list : window_->findChildren<QComboBox*>()) {
            if (!list->isVisibleTo(window_.get())) continue;
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), VisibleWidth(*list))
                    << where << " " << list->objectName().toStdString() << ": " << list->itemText(i).toStdString();
        }
    };
    for (const QPushButton* key : window_->findChildren<QPushButton*>())
        EXPECT_LE(key->fontMetrics().horizontalAdvance(key->text()), VisibleWidth(*key)) << key->text().toStdString();
    for (const QToolButton* key : window_->findChildren<QToolButton*>()) {
        EXPECT_LE(key->sizeHint().width(), key->width()) << key->objectName().toStdString();
        EXPECT_LE(key->sizeHint().height(), key->height()) << key->objectName().toStdString();
    }

    auto* libraries = W<QComboBox>("LibraryList");
    auto* functions = W<QComboBox>("FunctionList");
    for (int lib = 0; lib < libraries->count(); ++lib) {
        libraries->setCurrentIndex(lib);
        emit libraries->activated(lib);
        for (int fn = 0; fn < functions->count(); ++fn) {
            functions->setCurrentIndex(fn);
            emit functions->activated(fn);
            checkVisible(functions->currentText().toStdString());
        }
    }
    Choose("ModeList", "Unit Conversion");
    for (const char* quantity : {"Absolute Pressure", "Joule Thomson Coefficient", "Heat Transfer Coefficient"}) {
        Choose("PropList", quantity);
        checkVisible(quantity);
    }
    // The longest range message of the window's start function shows whole.
    Choose("ModeList", "Properties");
    Choose("LibraryList", "KX_WS_IF97");
    Type("Argument1Edit", "-1000");
    ASSERT_FALSE(Error().isEmpty());
    checkVisible(Error().toStdString());
    EXPECT_EQ(window_->size(), startSize);
}

}  // namespace
