#include "KXCalculatorUnit.h"

#include "ContentWidths.h"
#include "DropDownList.h"
#include "FormulaDisplay.h"
#include "KX_Libraries_Object.h"
#include "KX_PARSER.h"
#include "MemoryDlg.h"
#include "MemoryGrid.h"
#include "MemoryObject.h"
#include "ModalDialog.h"
#include "NumberText.h"
#include "Refusal.h"
#include "ScreenPlacement.h"
#include "ShortcutMenu.h"
#include "TypedText.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <iostream>
#include <ranges>

namespace kx::calc {

namespace {

// Texts are single-byte Windows-1252; the degree sign and the other bytes
// from 0xA0 up are the same in Latin-1.
QString Q(const std::string& Text) { return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())); }
std::string S(const QString& Text) { return SingleByte(Text); }

constexpr int Gap = 8;
constexpr int TopPanelHeight = 33;

struct TKey {
    const char* Name;
    const char* Caption;  // null: the decimal separator
    const char* Inserts;  // null: the decimal separator
};

QString DecimalKeyText() { return QString(QChar::fromLatin1(DecimalSeparator())); }
QString Caption(const TKey& Key) { return Key.Caption ? QString::fromUtf8(Key.Caption) : DecimalKeyText(); }
QString Inserts(const TKey& Key) { return Key.Inserts ? QString(Key.Inserts) : DecimalKeyText(); }

// The function keys by row.
constexpr const char* FunctionRow1[] = {"ClearBtn", "StoreBtn"};
constexpr TKey FunctionRow2[] = {
    {"SinBtn", "sin", "Sin("}, {"CosBtn", "cos", "Cos("},       {"TanBtn", "tan", "Tan("},
    {"SqrtBtn", "\xE2\x88\x9A", "Sqrt("}, {"lnBtn", "ln", "ln("}, {"ExponentBtn", "exp", "Exp("},
    {"LogBtn", "log", "Log("},
};
constexpr TKey FunctionRow3[] = {
    {"ASinBtn", "arcsin", "Asin("}, {"ACosBtn", "arccos", "Acos("}, {"ATanBtn", "arctan", "Atan("},
    {"AbsBtn", "abs", "Abs("},      {"UnitBtn", "unit", "Unit("},    {"RampBtn", "ramp", "Ramp("},
    {"RoundBtn", "round", "Round("}, {"TruncBtn", "trunc", "Trunc("}, {"SgnBtn", "sgn", "Sgn("},
};
// The number keys by row, two groups of three; null where "=" stands.
constexpr TKey NumberRows[4][6] = {
    {{"OneBtn", "1", "1"}, {"TwoBtn", "2", "2"}, {"ThreeBtn", "3", "3"},
     {"LBraceBtn", "(", "("}, {"RBraceBtn", ")", ")"}, {"PowerBtn", "^", "^"}},
    {{"FourBtn", "4", "4"}, {"FiveBtn", "5", "5"}, {"SixBtn", "6", "6"},
     {"PlusBtn", "+", "+"}, {"MinusBtn", "-", "-"}, {"PiBtn", "\xCF\x80", "pi"}},
    {{"SevenBtn", "7", "7"}, {"EightBtn", "8", "8"}, {"NineBtn", "9", "9"},
     {"TimesBtn", "*", "*"}, {"DivideBtn", "/", "/"}, {nullptr, nullptr, nullptr}},
    {{"ZeroBtn", "0", "0"}, {"PeriodBtn", nullptr, nullptr}, {"ExpBtn", "E", "E"},
     {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}},
};

// Number keys stand 8 apart within a group of three and 16 between groups.
int NumberKeyLeft(int Column, int KeyWidth)
{
    const int group = Column / 3;
    return Gap + Column * (KeyWidth + Gap) + group * Gap;
}

QStringList QStrings(const std::vector<std::string>& Texts)
{
    QStringList list;
    for (const auto& text : Texts) list << Q(text);
    return list;
}

int WidestText(const QFontMetrics& Metrics, const QStringList& Texts)
{
    int widest = 0;
    for (const QString& text : Texts) widest = std::max(widest, Metrics.horizontalAdvance(text));
    return widest;
}

// Every name the registry gives a function, an argument or a result.
struct TRegistryTexts {
    QStringList FunctionNames;
    QStringList ArgumentAndResultNames;
};

TRegistryTexts RegistryTexts(const TKXLibraries& Registry)
{
    TRegistryTexts texts;
    std::vector<std::string> libraries;
    Registry.CreateLibraryList(libraries);
    for (std::int32_t lib = 0; lib < static_cast<std::int32_t>(libraries.size()); ++lib) {
        std::vector<std::string> functions;
        Registry.CreateFunctionListByIndex(lib, functions);
        texts.FunctionNames << QStrings(functions);
        for (std::int32_t fn = 0; fn < static_cast<std::int32_t>(functions.size()); ++fn) {
            texts.ArgumentAndResultNames << Q(Registry.GetResultName(lib, fn));
            for (std::int32_t a = 1; a <= Registry.GetNoOfArguments(lib, fn); ++a)
                texts.ArgumentAndResultNames << Q(Registry.GetArgumentName(lib, fn, a));
        }
    }
    return texts;
}

// An empty box, or one of white space alone, which no box reads as a value.
bool NothingIn(const QLineEdit& Box) { return Box.text().trimmed().isEmpty(); }

void SetShown(const QWidgetList& Controls, bool Shown)
{
    for (QWidget* control : Controls) control->setVisible(Shown);
}

QStringList AllUnitTexts(const TPropertyList& Units)
{
    QStringList texts;
    for (std::int32_t p = 0; p < Units.Count(); ++p)
        for (const TUnitObject& unit : Units.Items(p).UnitList()) texts << Q(unit.Name());
    return texts;
}

}  // namespace

TKXCalculatorForm::TKXCalculatorForm(std::filesystem::path ConfigurationFile, QWidget* Parent)
    : QWidget(Parent), configurationFile_(std::move(ConfigurationFile))
{
    setObjectName("KXCalculatorForm");
    setWindowTitle("Kelvara Calculator");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    topPanel_ = new QFrame(this);
    topPanel_->setObjectName("TopPanel");
    auto* cut = SmallKey("CutBtn", "Cut", "Cut", topPanel_);
    auto* copy = SmallKey("CopyBtn", "Copy", "Copy", topPanel_);
    auto* paste = SmallKey("PasteBtn", "Paste", "Paste", topPanel_);
    connect(cut, &QToolButton::clicked, this, &TKXCalculatorForm::CutBtnClick);
    connect(copy, &QToolButton::clicked, this, &TKXCalculatorForm::CopyBtnClick);
    connect(paste, &QToolButton::clicked, this, &TKXCalculatorForm::PasteBtnClick);

    display_ = new TFormulaDisplay(this);
    QFont bold = display_->font();
    bold.setBold(true);
    display_->setFont(bold);
    connect(display_, &QLineEdit::textChanged, this, &TKXCalculatorForm::UpdateStoreButton);
    connect(display_, &TFormulaDisplay::EvaluateRequested, this, &TKXCalculatorForm::ExecuteBtnClick);

    CreateKeys();
    CreateMemory();
    CreatePanel();
    SetTabOrder();
    CreateShortcuts();
}

// --- Building the controls ------------------------------------------------------

QPushButton* TKXCalculatorForm::Key(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(Name);
    key->setFocusPolicy(Qt::NoFocus);  // the display keeps its selection
    return key;
}

QToolButton* TKXCalculatorForm::SmallKey(const char* Name, const QString& Glyph, const char* Hint, QWidget* Parent)
{
    auto* key = new QToolButton(Parent);
    key->setObjectName(Name);
    key->setText(Glyph);
    key->setToolTip(Hint);
    key->setAutoRaise(true);
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

QComboBox* TKXCalculatorForm::DropDown(const char* Name, QWidget* Parent)
{
    auto* list = new TDropDownList(Parent);
    list->setObjectName(Name);
    list->setEditable(false);
    return list;
}

QLabel* TKXCalculatorForm::Label(const char* Name, const char* Text, QWidget* Parent)
{
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    return label;
}

QLineEdit* TKXCalculatorForm::Edit(const char* Name, QWidget* Parent)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    return edit;
}

void TKXCalculatorForm::CreateKeys()
{
    functionPanel_ = new QFrame(this);
    functionPanel_->setObjectName("FunctionPanel");
    functionPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    buttonPanel_ = new QFrame(this);
    buttonPanel_->setObjectName("ButtonPanel");
    buttonPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto* clear = Key("ClearBtn", "clear", functionPanel_);
    connect(clear, &QPushButton::clicked, display_, &QLineEdit::clear);
    storeBtn_ = Key("StoreBtn", "store", functionPanel_);
    storeBtn_->setToolTip("Store Value in Display in Memory");
    connect(storeBtn_, &QPushButton::clicked, this, &TKXCalculatorForm::StoreBtnClick);

    auto insertKey = [this](const TKey& k, QWidget* parent) {
        auto* key = Key(k.Name, Caption(k), parent);
        const QString text = Inserts(k);
        connect(key, &QPushButton::clicked, this, [this, text] { InsertText(text); });
    };
    for (const TKey& k : FunctionRow2) insertKey(k, functionPanel_);
    for (const TKey& k : FunctionRow3) insertKey(k, functionPanel_);
    for (const auto& row : NumberRows)
        for (const TKey& k : row)
            if (k.Name) insertKey(k, buttonPanel_);
    auto* execute = Key("ExecuteBtn", "=", buttonPanel_);
    connect(execute, &QPushButton::clicked, this, &TKXCalculatorForm::ExecuteBtnClick);
}

void TKXCalculatorForm::CreateMemory()
{
    memoryGrid_ = new TMemoryGrid(this);

    memoryPopupMenu_ = new TShortcutMenu(this);
    memoryPopupMenu_->setObjectName("MemoryPopupMenu");
    // An item shows its key beside it: Ctrl+R restores in the display,
    // Delete clears in the grid (CreateShortcuts, TMemoryGrid), and either
    // acts in the open menu (TShortcutMenu).  Outside the menu the item's
    // own shortcut never fires: those routes serve there.
    auto item = [this](const char* name, const char* text, void (TKXCalculatorForm::*handler)(),
                       const QKeySequence& keys = {}) {
        QAction* action = memoryPopupMenu_->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    restoreItem_ = item("RestoreItem", "Restore", &TKXCalculatorForm::RestoreItemClick, Qt::CTRL | Qt::Key_R);
    memoryPopupMenu_->addSeparator();
    item("AddItem", "Add", &TKXCalculatorForm::AddItemClick);
    memoryPopupMenu_->addSeparator();
    clearItem_ = item("ClearItem", "Clear", &TKXCalculatorForm::ClearItemClick, Qt::Key_Delete);
    item("ClearAllItem", "Clear All", &TKXCalculatorForm::ClearAllItemClick);
    connect(memoryPopupMenu_, &QMenu::aboutToShow, this, &TKXCalculatorForm::UpdateMemoryItems);
    connect(memoryGrid_, &TMemoryGrid::MenuRequested, memoryPopupMenu_, [this](const QPoint& At) {
        memoryPopupMenu_->popup(At);
    });
    connect(memoryGrid_, &TMemoryGrid::RestoreRequested, this, &TKXCalculatorForm::RestoreItemClick);
    connect(memoryGrid_, &TMemoryGrid::ClearRequested, this, &TKXCalculatorForm::ClearItemClick);
}

void TKXCalculatorForm::CreatePanel()
{
    libraryPanel_ = new QFrame(this);
    libraryPanel_->setObjectName("LibraryPanel");
    libraryPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QWidget* p = libraryPanel_;

    resultPanel_ = new QFrame(p);
    resultPanel_->setObjectName("ResultPanel");
    resultPanel_->setAutoFillBackground(true);
    QPalette silver = resultPanel_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    resultPanel_->setPalette(silver);

    modeLbl_ = Label("ModeLbl", "Mode", p);
    libraryLbl_ = Label("LibraryLbl", "Library", p);
    functionLbl_ = Label("FunctionLbl", "Function", p);
    propertyLbl_ = Label("PropertyLbl", "Property", p);
    valueLbl_ = Label("ValueLbl", "Value", p);
    modeList_ = DropDown("ModeList", p);
    libraryList_ = DropDown("LibraryList", p);
    functionList_ = DropDown("FunctionList", p);
    propList_ = DropDown("PropList", p);
    unitList_ = DropDown("UnitList", p);
    convertToList_ = DropDown("ConvertToList", p);
    valueEdit_ = Edit("ValueEdit", p);
    pasteValueBtn_ = SmallKey("PasteValueBtn", "P", "Paste", p);
    restoreValueBtn_ = SmallKey("RestoreValueBtn", "M", "Restore", p);
    const char* names[2][6] = {
        {"Argument1Lbl", "Argument1UnitList", "Argument1Edit", "PasteArgument1Btn", "RestoreArgument1Btn", "Argument 1"},
        {"Argument2Lbl", "Argument2UnitList", "Argument2Edit", "PasteArgument2Btn", "RestoreArgument2Btn", "Argument 2"}};
    for (int a = 0; a < 2; ++a) {
        argumentLbl_[a] = Label(names[a][0], names[a][5], p);
        argumentUnitList_[a] = DropDown(names[a][1], p);
        argumentEdit_[a] = Edit(names[a][2], p);
        pasteArgumentBtn_[a] = SmallKey(names[a][3], "P", "Paste", p);
        restoreArgumentBtn_[a] = SmallKey(names[a][4], "M", "Restore", p);
    }
    resultLbl_ = Label("ResultLbl", "Result", p);
    resultUnitList_ = DropDown("ResultUnitList", p);
    resultEdit_ = Edit("ResultEdit", p);
    resultEdit_->setReadOnly(true);
    copyResultBtn_ = SmallKey("CopyResultBtn", "C", "Copy", p);
    storeResultBtn_ = SmallKey("StoreResultBtn", "S", "Store", p);
    errorMsgLbl_ = Label("ErrorMsgLbl", "", p);
    QFont bold = errorMsgLbl_->font();
    bold.setBold(true);
    errorMsgLbl_->setFont(bold);
    errorMsgLbl_->setStyleSheet("color: red");
    errorMsgLbl_->setWordWrap(true);
    errorMsgLbl_->hide();

    OnOtherEntry(modeList_, shown_.Mode, &TKXCalculatorForm::ModeListChange);
    OnOtherEntry(libraryList_, shown_.Library, &TKXCalculatorForm::LibraryListChange);
    OnOtherEntry(functionList_, shown_.Function, &TKXCalculatorForm::FunctionListChange);
    OnOtherEntry(propList_, shown_.Quantity, &TKXCalculatorForm::PropListChange);
    for (QComboBox* list : {argumentUnitList_[0], argumentUnitList_[1], resultUnitList_, unitList_, convertToList_})
        connect(list, &QComboBox::activated, this, &TKXCalculatorForm::Calculate);
    for (QLineEdit* edit : {argumentEdit_[0], argumentEdit_[1], valueEdit_})
        connect(edit, &QLineEdit::textChanged, this, &TKXCalculatorForm::Calculate);
    for (QToolButton* key : {pasteArgumentBtn_[0], pasteArgumentBtn_[1], pasteValueBtn_})
        connect(key, &QToolButton::clicked, this, &TKXCalculatorForm::PasteBtnClick);
    for (QToolButton* key : {restoreArgumentBtn_[0], restoreArgumentBtn_[1], restoreValueBtn_})
        connect(key, &QToolButton::clicked, this, &TKXCalculatorForm::RestoreItemClick);
    connect(copyResultBtn_, &QToolButton::clicked, this, &TKXCalculatorForm::CopyBtnClick);
    connect(storeResultBtn_, &QToolButton::clicked, this, &TKXCalculatorForm::StoreBtnClick);
}

// Tab goes through the window as it is laid out: the display, the memory
// grid, then the panel row by row.  The list holds both modes' rows; the
// controls a mode hides are passed over.
void TKXCalculatorForm::SetTabOrder()
{
    const QWidgetList order = {display_,
                               memoryGrid_,
                               modeList_,
                               libraryList_,
                               functionList_,
                               propList_,
                               unitList_,
                               valueEdit_,
                               argumentUnitList_[0],
                               argumentEdit_[0],
                               argumentUnitList_[1],
                               argumentEdit_[1],
                               resultUnitList_,
                               convertToList_,
                               resultEdit_};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The keys take no focus, so that the display keeps its selection; these
// are their keyboard routes, named in their hints.  Ctrl+M stores the
// display's number ("store"), Ctrl+Shift+M the result ("S"), Ctrl+Shift+C
// copies the result ("C"); Ctrl+R restores the highlighted memory value into
// the box with the focus (the display as "Restore" does, a panel box as its
// "M" does), and in a panel box its own Ctrl+V pastes as "P" does.  Ctrl+Q
// closes the window: not every window manager offers a key for it.
void TKXCalculatorForm::CreateShortcuts()
{
    auto route = [this](const QKeySequence& Keys, auto Act) {
        connect(new QShortcut(Keys, this), &QShortcut::activated, this, Act);
    };
    auto name = [](QAbstractButton* Key, const QKeySequence& Keys) {
        Key->setToolTip(Key->toolTip() + " (" + Keys.toString(QKeySequence::NativeText) + ")");
    };
    const QKeySequence store(Qt::CTRL | Qt::Key_M);
    const QKeySequence storeResult(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    const QKeySequence copyResult(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QKeySequence restore(Qt::CTRL | Qt::Key_R);
    // A refused store beeps and says why, as the greyed key cannot.
    route(store, [this] {
        if (storeBtn_->isEnabled())
            storeBtn_->click();
        else
            ShowRefusal(*display_, display_->Formula().empty() || display_->Formula() == "Error"
                                       ? "The display holds no number to store."
                                       : "Only a number is stored: compute the formula with \"=\" first.");
    });
    route(storeResult, [this] {
        if (TextToFloat(TypedNumber(resultEdit_->text())))
            storeResultBtn_->click();
        else
            ShowRefusal(*resultEdit_, "There is no result to store.");
    });
    route(copyResult, [this] { copyResultBtn_->click(); });
    route(restore, [this] {
        if (QLineEdit* box = FocusedBox()) RestoreInto(box);
    });
    route(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    name(storeBtn_, store);
    name(storeResultBtn_, storeResult);
    name(copyResultBtn_, copyResult);
    for (int a = 0; a < 2; ++a) {
        name(restoreArgumentBtn_[a], restore);
        name(pasteArgumentBtn_[a], QKeySequence::Paste);
    }
    name(restoreValueBtn_, restore);
    name(pasteValueBtn_, QKeySequence::Paste);
}

// The display or the panel box that has the focus; none for another control.
QLineEdit* TKXCalculatorForm::FocusedBox() const
{
    for (QLineEdit* box : {static_cast<QLineEdit*>(display_), argumentEdit_[0], argumentEdit_[1], valueEdit_})
        if (box->hasFocus()) return box;
    return nullptr;
}

// --- Window --------------------------------------------------------------------

// The window takes the keyboard when it opens, into the display: without a
// window manager nothing else gives a new window the focus.
void TKXCalculatorForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    FormActivate();
    if (!Event->spontaneous()) {
        activateWindow();
        display_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Qt passes the focus of a control that is disabled or hidden (the emptied
// memory grid, a row the mode or function hides) on along the Tab order,
// where the next control may be the Mode list, which a typed letter would
// turn.  Such a focus goes to the display instead; Tab itself moves on.
bool TKXCalculatorForm::focusNextPrevChild(bool Next)
{
    const QWidget* focus = focusWidget();
    if (focus && focus != display_ && (!focus->isEnabled() || !focus->isVisible())) {
        display_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(Next);
}

void TKXCalculatorForm::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TKXCalculatorForm::FormActivate()
{
    if (startup_) {
        options_ = TCalculatorConfiguration::Load(configurationFile_);
        std::vector<std::string> names;
        calculatorPropertyList_.CreatePropertyList(names);
        propList_->addItems(QStrings(names));
        propList_->setCurrentIndex(-1);  // no quantity chosen yet, as its unit lists are empty
        modeList_->addItems({"Properties", "Unit Conversion"});
        Libraries().CreateLibraryList(names);
        libraryList_->addItems(QStrings(names));
        SetUpMemoryGrid();
        MeasureContent();
        modeList_->setCurrentIndex(0);
        ModeListChange();
        LayOut();
        MoveOntoScreen(*this, ScreenCentre(*this));
    }
    startup_ = false;
    UpdateMemoryGrid();
    UpdateStoreButton();
}

void TKXCalculatorForm::closeEvent(QCloseEvent* Event)
{
    if (!options_.Save(configurationFile_))
        std::cerr << "Kelvara Calculator: the configuration file " << configurationFile_ << " cannot be written\n";
    Event->accept();
}

// The sizes the content needs, measured once from the widgets' fonts: the
// keys' captions, the memory's names and 15-digit values, and every label,
// list entry and 15-digit number the property panel can show.
void TKXCalculatorForm::MeasureContent()
{
    MeasureKeys();
    MeasurePanel();
}

void TKXCalculatorForm::MeasureKeys()
{
    TContentSizes& size = sizes_;
    size.KeyHeight = std::max(size.KeyHeight, storeBtn_->sizeHint().height());
    for (const QPushButton* key : buttonPanel_->findChildren<QPushButton*>())
        if (key->objectName() != "ExecuteBtn") size.NumberKey = std::max(size.NumberKey, ButtonWidthFor(*key, key->text()));
    for (const QPushButton* key : functionPanel_->findChildren<QPushButton*>())
        size.FunctionKey = std::max(size.FunctionKey, ButtonWidthFor(*key, key->text()));
    for (const QToolButton* key : libraryPanel_->findChildren<QToolButton*>())
        size.SmallKey = std::max({size.SmallKey, key->sizeHint().width(), key->sizeHint().height()});

    // The grid stands left of the number keys under the function keys, so
    // the function keys widen until the grid has room for its columns.
    const int numberPanelWidth = 6 * size.NumberKey + 64;
    const int gridWidth = memoryGrid_->columnWidth(0) + memoryGrid_->columnWidth(1) + valueColumnWidth_ +
                          2 * memoryGrid_->frameWidth() + memoryGrid_->verticalScrollBar()->sizeHint().width();
    const int keysWidth = gridWidth + numberPanelWidth - Gap;  // 9 keys and their gaps
    size.FunctionKey = std::max(size.FunctionKey, (keysWidth + 8) / 9 - Gap);
}

void TKXCalculatorForm::MeasurePanel()
{
    TContentSizes& size = sizes_;
    const TRegistryTexts registry = RegistryTexts(Libraries());
    QStringList labels = registry.ArgumentAndResultNames;
    for (const QLabel* label : {modeLbl_, libraryLbl_, functionLbl_, propertyLbl_, valueLbl_, resultLbl_})
        labels << label->text();
    size.LabelColumn = WidestText(modeLbl_->fontMetrics(), labels) + Gap;

    // W: the longest entry of the mode, library, function and quantity
    // lists.  A row: its unit list for the longest unit, then 4 apart the
    // edit box for the widest 15-digit number, together at least W.
    QStringList entries = registry.FunctionNames;
    for (const QComboBox* list : {modeList_, libraryList_, propList_})
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    size.ListWidth = ComboWidthFor(*modeList_, entries);
    size.UnitWidth = ComboWidthFor(*unitList_, AllUnitTexts(calculatorPropertyList_));
    const int editWidth = EditWidthFor(*valueEdit_, WidestNumberText(valueEdit_->fontMetrics()));
    size.RowWidth = std::max(size.ListWidth, size.UnitWidth + 4 + editWidth);
}

// Each column as wide as its header and what it holds: column 0 an index of
// up to 4 digits, column 1 a name of up to 20 characters, column 2 a
// 15-digit value.
void TKXCalculatorForm::SetUpMemoryGrid()
{
    const QFontMetrics metrics(memoryGrid_->font());
    const QHeaderView* header = memoryGrid_->horizontalHeader();
    memoryGrid_->setColumnWidth(0, std::max(CellWidthFor(*memoryGrid_, "9999"), header->sectionSizeHint(0)));
    memoryGrid_->setColumnWidth(1, std::max(NameCellWidth(*memoryGrid_, MemoryNameLength), header->sectionSizeHint(1)));
    valueColumnWidth_ = std::max(CellWidthFor(*memoryGrid_, WidestNumberText(metrics)), header->sectionSizeHint(2));
    memoryGrid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
}

// The keys in their bevels, 8 apart and 8 from the bevels' edges.
void TKXCalculatorForm::PlaceKeys()
{
    const TContentSizes& size = sizes_;
    auto place = [this](const char* name, int left, int row, int width) {
        findChild<QPushButton*>(name)->setGeometry(left, Gap + row * (sizes_.KeyHeight + Gap), width, sizes_.KeyHeight);
    };
    auto placeRow = [&](const auto& names, int row) {
        int column = 0;
        for (const auto& name : names) place(name, Gap + column++ * (size.FunctionKey + Gap), row, size.FunctionKey);
    };
    placeRow(FunctionRow1, 0);
    placeRow(std::views::transform(FunctionRow2, &TKey::Name), 1);
    placeRow(std::views::transform(FunctionRow3, &TKey::Name), 2);
    functionPanel_->resize(Gap + 9 * (size.FunctionKey + Gap), Gap + 3 * (size.KeyHeight + Gap));

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            if (NumberRows[r][c].Name) place(NumberRows[r][c].Name, NumberKeyLeft(c, size.NumberKey), r, size.NumberKey);
    place("ExecuteBtn", NumberKeyLeft(3, size.NumberKey), 3, 3 * size.NumberKey + 2 * Gap);
    buttonPanel_->resize(6 * size.NumberKey + 64, 4 * size.KeyHeight + 40);
}

// The rules of the window's layout, from the keys' sizes.
void TKXCalculatorForm::LayOut()
{
    int x = 4;
    int topHeight = TopPanelHeight;
    for (auto* key : topPanel_->findChildren<QToolButton*>()) {
        key->resize(key->sizeHint());
        topHeight = std::max(topHeight, key->height() + 10);
    }
    for (auto* key : topPanel_->findChildren<QToolButton*>()) {
        key->move(x, (topHeight - key->height()) / 2);
        x += key->width() + 4;
    }
    PlaceKeys();
    const int displayHeight = display_->sizeHint().height();
    display_->move(Gap, topHeight + Gap);
    functionPanel_->move(Gap, topHeight + Gap + displayHeight + Gap);
    libraryPanel_->move(functionPanel_->geometry().right(), functionPanel_->y());
    buttonPanel_->move(libraryPanel_->x() + 1 - buttonPanel_->width(),
                       functionPanel_->y() + functionPanel_->height() - 1);
    memoryGrid_->setGeometry(display_->x(), buttonPanel_->y(), buttonPanel_->x() - display_->x(),
                             buttonPanel_->height());
    const int displayWidth = libraryPanel_->x() + libraryPanel_->width() - display_->x();
    display_->resize(displayWidth, displayHeight);
    topPanel_->setGeometry(0, 0, displayWidth + 2 * Gap, topHeight);
    FitWindow();
}

// The client area: the display's width plus 16, ending 8 below the lower of
// the memory grid and the property panel.
void TKXCalculatorForm::FitWindow()
{
    setFixedSize(display_->width() + 2 * Gap,
                 std::max(memoryGrid_->geometry().bottom(), libraryPanel_->geometry().bottom()) + 1 + Gap);
}

// A text that would make the formula too long is refused before it reaches
// the clipboard.
void TKXCalculatorForm::InsertText(const QString& Text)
{
    if (!display_->Takes(Text)) {
        display_->Refuse();
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(Text);
    display_->paste();
}

void TKXCalculatorForm::ExecuteBtnClick()
{
    const std::string formula = display_->Formula();
    // A longer formula than the evaluator reads is never computed in part
    // (the display takes none; this guards what the program puts there).
    const TParseResult result = formula.size() <= FormulaLengthLimit ? ParseExpression(formula) : TParseResult{};
    display_->setText(result.Status == ParseOk ? Q(FormatDisplay(result.Value)) : QString("Error"));
    display_->end(false);
}

// Cut and copy take the selection, or else the whole text.  With nothing to
// take they leave the clipboard as it is, holding what the user copied
// elsewhere, and beep and say why, as Ctrl+M and Ctrl+Shift+M do.
void TKXCalculatorForm::CutBtnClick()
{
    if (display_->hasSelectedText()) {
        display_->cut();
        return;
    }
    if (NothingIn(*display_)) {
        ShowRefusal(*display_, "The display holds nothing to cut.");
        return;
    }
    QApplication::clipboard()->setText(display_->text());
    display_->clear();
}

void TKXCalculatorForm::CopyBtnClick()
{
    const bool result = sender() == copyResultBtn_;
    QLineEdit* target = result ? resultEdit_ : display_;
    if (target->hasSelectedText()) {
        QApplication::clipboard()->setText(target->selectedText());
    } else if (NothingIn(*target)) {
        ShowRefusal(*target, result ? "There is no result to copy." : "The display holds nothing to copy.");
    } else {
        QApplication::clipboard()->setText(target->text());
    }
}

void TKXCalculatorForm::PasteBtnClick() { BoxOfKey(sender())->paste(); }

// The box a paste or restore key serves; the display for the others.
QLineEdit* TKXCalculatorForm::BoxOfKey(const QObject* Key) const
{
    for (int a = 0; a < 2; ++a)
        if (Key == pasteArgumentBtn_[a] || Key == restoreArgumentBtn_[a]) return argumentEdit_[a];
    if (Key == pasteValueBtn_ || Key == restoreValueBtn_) return valueEdit_;
    return display_;
}

void TKXCalculatorForm::UpdateStoreButton()
{
    storeBtn_->setEnabled(TextToFloat(TypedNumber(display_->text())).has_value());
}

// --- Memory ----------------------------------------------------------------------

void TKXCalculatorForm::UpdateMemoryGrid()
{
    QList<QStringList> rows;
    for (const auto& row : MemoryRows(CalculatorMemory())) rows << QStringList{Q(row[0]), Q(row[1]), Q(row[2])};
    memoryGrid_->ShowRows(rows);
}

// The highlighted row, not the grid's current cell: the current cell stays
// where the highlight has gone (after a click below the rows, or when the
// grid takes the focus), and no value goes that the user did not point at.
int TKXCalculatorForm::SelectedMemoryRow() const { return memoryGrid_->HighlightedRow(); }

// "Restore" and "Clear" need a highlighted row; "Add" and "Clear All" none.
void TKXCalculatorForm::UpdateMemoryItems()
{
    const bool rowChosen = SelectedMemoryRow() >= 0;
    restoreItem_->setEnabled(rowChosen);
    clearItem_->setEnabled(rowChosen);
}

void TKXCalculatorForm::StoreBtnClick()
{
    const QLineEdit* source = sender() == storeResultBtn_ ? resultEdit_ : display_;
    const auto value = TextToFloat(TypedNumber(source->text()));
    if (!value) return;  // an empty result box after a failure holds nothing to store
    AddToMemory(*value);
}

void TKXCalculatorForm::RestoreItemClick() { RestoreInto(BoxOfKey(sender())); }

// The highlighted value: inserted into the display as the keys insert, or
// put into a panel box in place of its text.
void TKXCalculatorForm::RestoreInto(QLineEdit* Box)
{
    const int row = SelectedMemoryRow();
    if (row < 0) return;
    const QString text = memoryGrid_->item(row, 2)->text();
    if (Box == display_) {
        InsertText(text);
        return;
    }
    Box->setText(text);
    Box->home(false);
}

void TKXCalculatorForm::AddItemClick() { AddToMemory(0); }

// The new row, the last, is scrolled into view once stored (the grid lays
// out its new rows first).
void TKXCalculatorForm::AddToMemory(double Value)
{
    const std::int32_t count = CalculatorMemory().Count();
    CalculatorMemory().AddToMemory(Value, [this](TMemoryElement& e) { return EditMemoryElement(this, e); });
    UpdateMemoryGrid();
    if (CalculatorMemory().Count() > count) memoryGrid_->scrollToBottom();
}

// The highlight goes with the value cleared, so that a second "Clear" does
// not take the value that moved up into its row.
void TKXCalculatorForm::ClearItemClick()
{
    const int row = SelectedMemoryRow();
    if (row < 0) return;
    CalculatorMemory().Remove(row);
    memoryGrid_->clearSelection();
    UpdateMemoryGrid();
}

void TKXCalculatorForm::ClearAllItemClick()
{
    CalculatorMemory().ClearMemory();
    UpdateMemoryGrid();
}

// --- Property panel --------------------------------------------------------------

bool TKXCalculatorForm::PropertiesMode() const { return modeList_->currentIndex() == 0; }

void TKXCalculatorForm::FillUnitList(QComboBox* List, std::int32_t Quantity)
{
    std::vector<std::string> units;
    calculatorPropertyList_.CreateUnitListFromPropertyIndex(units, Quantity);
    List->clear();
    for (const auto& unit : units) List->addItem(Q(unit));
    List->setCurrentIndex(
        List->findText(Q(calculatorPropertyList_.GetPropertyStandardUnit(Quantity, options_.UnitSystemOption)),
                       Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QWidgetList TKXCalculatorForm::LibraryRows() const { return {libraryLbl_, libraryList_, functionLbl_, functionList_}; }

QWidgetList TKXCalculatorForm::ArgumentRow(int Index) const
{
    return {argumentLbl_[Index], argumentUnitList_[Index], argumentEdit_[Index], pasteArgumentBtn_[Index],
            restoreArgumentBtn_[Index]};
}

QWidgetList TKXCalculatorForm::ResultRow() const { return {resultLbl_, resultEdit_, copyResultBtn_, storeResultBtn_}; }

QWidgetList TKXCalculatorForm::ConversionRows() const
{
    return {propertyLbl_, propList_, valueLbl_, unitList_, valueEdit_, pasteValueBtn_, restoreValueBtn_, convertToList_};
}

QWidgetList TKXCalculatorForm::ModeControls() const
{
    return LibraryRows() + ArgumentRow(0) + ArgumentRow(1) + ResultRow() + QWidgetList{resultUnitList_, errorMsgLbl_} +
           ConversionRows();
}

// A pick of the entry a list already shows changes nothing; only another
// entry runs Change, which sets up what depends on the list.
void TKXCalculatorForm::OnOtherEntry(QComboBox* List, const int& Shown, void (TKXCalculatorForm::*Change)())
{
    connect(List, &QComboBox::activated, this, [this, &Shown, Change](int Index) {
        if (Index != Shown) (this->*Change)();
    });
}

void TKXCalculatorForm::ModeListChange()
{
    shown_.Mode = modeList_->currentIndex();
    SetShown(ModeControls(), false);
    const int h = modeList_->sizeHint().height();
    const int left = Gap + sizes_.LabelColumn;
    const int w = sizes_.ListWidth;
    modeLbl_->adjustSize();
    modeLbl_->move(Gap, Gap + 2);
    modeList_->setGeometry(left, Gap, w, h);
    if (PropertiesMode()) {
        libraryList_->setGeometry(left, modeList_->y() + h + 4, w, h);
        functionList_->setGeometry(left, libraryList_->y() + h + 4, w, h);
        libraryLbl_->adjustSize();
        functionLbl_->adjustSize();
        libraryLbl_->move(Gap, libraryList_->y() + 2);
        functionLbl_->move(Gap, functionList_->y() + 2);
        SetShown(LibraryRows(), true);
        if (libraryList_->count() > 0) libraryList_->setCurrentIndex(0);
        LibraryListChange();
    } else {
        propList_->setGeometry(left, modeList_->y() + h + 4, w, h);
        propertyLbl_->adjustSize();
        propertyLbl_->move(Gap, propList_->y() + 2);
        const int row = propList_->y() + h + 4;
        PlaceRow(row, valueLbl_, unitList_, valueEdit_, pasteValueBtn_, restoreValueBtn_);
        resultLbl_->setText("Result");
        SetShown(ConversionRows() + ResultRow(), true);
        LayOutResultRow(row + h + Gap);
    }
    Calculate();
}

void TKXCalculatorForm::LibraryListChange()
{
    shown_.Library = libraryList_->currentIndex();
    std::vector<std::string> names;
    Libraries().CreateFunctionListByIndex(libraryList_->currentIndex(), names);
    functionList_->clear();
    for (const auto& name : names) functionList_->addItem(Q(name));
    if (functionList_->count() > 0) functionList_->setCurrentIndex(0);
    FunctionListChange();
}

void TKXCalculatorForm::FunctionListChange()
{
    shown_.Function = functionList_->currentIndex();
    const int lib = libraryList_->currentIndex();
    const int fn = functionList_->currentIndex();
    SetShown(ArgumentRow(0) + ArgumentRow(1), false);
    SetShown(ResultRow() + QWidgetList{resultUnitList_}, true);
    const int n = Libraries().GetNoOfArguments(lib, fn);
    if (n == -1) {
        ShowErrorMessage(this, windowTitle(), "Non existent function.");
        return;
    }
    if (n < -1 || n > 3) {
        ShowErrorMessage(this, windowTitle(), "Incorrect number of arguments.");
        return;
    }
    if (n == 3) return;
    const int h = modeList_->sizeHint().height();
    int rowTop = functionList_->y() + h + 4;
    for (int a = 0; a < n; ++a) {
        argumentLbl_[a]->setText(Q(Libraries().GetArgumentName(lib, fn, a + 1)));
        PlaceRow(rowTop, argumentLbl_[a], argumentUnitList_[a], argumentEdit_[a], pasteArgumentBtn_[a],
                 restoreArgumentBtn_[a]);
        FillUnitList(argumentUnitList_[a], Libraries().GetArgumentUnitIndex(lib, fn, a + 1));
        SetShown(ArgumentRow(a), true);
        rowTop += h + 4;
    }
    resultLbl_->setText(Q(Libraries().GetResultName(lib, fn)));
    FillUnitList(resultUnitList_, Libraries().GetResultUnitIndex(lib, fn));
    LayOutResultRow(n == 0 ? rowTop + 4 : rowTop - 4 + Gap);
    Calculate();
}

// A row of the panel: the label at the left, the unit list at the mode
// list's left edge, the edit box 4 beyond it, then the two small keys 4
// apart.
void TKXCalculatorForm::PlaceRow(int Top, QLabel* Label, QComboBox* Unit, QLineEdit* Edit, QToolButton* Key1,
                                 QToolButton* Key2)
{
    const int h = modeList_->sizeHint().height();
    const int left = modeList_->x();
    const int unitWidth = sizes_.UnitWidth;
    const int key = std::max(sizes_.SmallKey, h);
    Label->adjustSize();
    Label->move(Gap, Top + 2);
    Unit->setGeometry(left, Top, unitWidth, h);
    Edit->setGeometry(left + unitWidth + 4, Top, sizes_.RowWidth - unitWidth - 4, h);
    Key1->setGeometry(Edit->geometry().right() + 1 + 4, Top, key, key);
    Key2->setGeometry(Key1->geometry().right() + 1 + 4, Top, key, key);
}

void TKXCalculatorForm::LayOutResultRow(int Top)
{
    const int h = modeList_->sizeHint().height();
    PlaceRow(Top, resultLbl_, PropertiesMode() ? resultUnitList_ : convertToList_, resultEdit_, copyResultBtn_,
             storeResultBtn_);
    resultTop_ = Top;
    const int panelWidth = storeResultBtn_->geometry().right() + 1 + Gap;
    const int labelHeight = ErrorLabelHeight(panelWidth - 2 * Gap);
    errorMsgLbl_->setGeometry(Gap, Top + h + 4, panelWidth - 2 * Gap, labelHeight);
    resultPanel_->setGeometry(4, Top - 4, panelWidth - 8, h + labelHeight + 12);
    resultPanel_->lower();
    libraryPanel_->resize(panelWidth, resultPanel_->geometry().bottom() + 1 + Gap);
    if (!startup_) FitWindow();
}

// One line, or as many as the message needs at Width.
int TKXCalculatorForm::ErrorLabelHeight(int Width) const
{
    return std::max(errorMsgLbl_->fontMetrics().height(), errorMsgLbl_->heightForWidth(Width));
}

void TKXCalculatorForm::PropListChange()
{
    shown_.Quantity = propList_->currentIndex();
    const std::int32_t quantity =
        calculatorPropertyList_.Items(std::max(propList_->currentIndex(), 0)).PropertyIndex();
    for (QComboBox* list : {unitList_, convertToList_}) {
        FillUnitList(list, quantity);
        list->setCurrentIndex(-1);
    }
    Calculate();  // no unit is chosen: the last quantity's result goes
}

void TKXCalculatorForm::Calculate()
{
    if (startup_ && modeList_->count() == 0) return;
    TPanelInput input;
    input.Mode = PropertiesMode() ? TPanelMode::Properties : TPanelMode::UnitConversion;
    input.LibraryIndex = libraryList_->currentIndex();
    input.FunctionIndex = functionList_->currentIndex();
    for (int a = 0; a < 2; ++a) {
        input.ArgumentText[static_cast<std::size_t>(a)] = TypedNumber(argumentEdit_[a]->text());
        input.ArgumentUnit[static_cast<std::size_t>(a)] = S(argumentUnitList_[a]->currentText());
    }
    input.ResultUnit = S(resultUnitList_->currentText());
    input.Quantity = propList_->currentIndex();
    input.Value = TypedNumber(valueEdit_->text());
    input.ValueName = S(valueLbl_->text());
    input.UnitFrom = S(unitList_->currentText());
    input.UnitTo = S(convertToList_->currentText());

    const TPanelOutcome outcome = kx::calc::Calculate(Libraries(), calculatorPropertyList_, input);
    if (!outcome.Dialog.empty()) {
        ShowErrorMessage(this, windowTitle(), Q(outcome.Dialog));
        return;
    }
    resultEdit_->setText(Q(outcome.ResultText));
    resultEdit_->home(false);  // a number is read from its first digit
    errorMsgLbl_->setText(Q(outcome.ErrorText));
    errorMsgLbl_->setVisible(!outcome.ErrorText.empty());
    if (errorMsgLbl_->height() != ErrorLabelHeight(errorMsgLbl_->width())) LayOutResultRow(resultTop_);
}

}  // namespace kx::calc
