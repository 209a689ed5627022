// The calculator's main window "Kelvara Calculator": a formula display with
// its keypad and "=" key, the value memory's grid, and the property panel
// that computes a registered property function or converts a unit.
#pragma once

#include "CalculatorConfiguration.h"
#include "PropertyListObject.h"
#include "PropertyPanel.h"

#include <QWidget>

#include <filesystem>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAbstractButton;
class QAction;
class QPushButton;
class QToolButton;

namespace kx::calc {

class TFormulaDisplay;
class TMemoryGrid;

class TKXCalculatorForm : public QWidget {
    Q_OBJECT
public:
    // ConfigurationFile is read at the first activation and written at close.
    explicit TKXCalculatorForm(std::filesystem::path ConfigurationFile, QWidget* Parent = nullptr);

    const TCalculatorConfiguration& Options() const noexcept { return options_; }
    void UpdateMemoryGrid();

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    // Window and display.
    void FormActivate();
    void InsertText(const QString& Text);
    void ExecuteBtnClick();
    void CutBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    QLineEdit* BoxOfKey(const QObject* Key) const;
    QLineEdit* FocusedBox() const;
    void UpdateStoreButton();

    // Layout: the Part's rules over sizes measured from the content.
    void MeasureContent();
    void MeasureKeys();
    void MeasurePanel();
    void SetUpMemoryGrid();
    void PlaceKeys();
    void LayOut();
    void FitWindow();

    // Memory.
    void StoreBtnClick();
    void RestoreItemClick();
    void RestoreInto(QLineEdit* Box);
    void AddItemClick();
    void ClearItemClick();
    void ClearAllItemClick();
    void AddToMemory(double Value);  // the dialog, then the grid showing the new row
    int SelectedMemoryRow() const;  // the highlighted row, from 0; -1 when none
    void UpdateMemoryItems();

    // Property panel.
    void OnOtherEntry(QComboBox* List, const int& Shown, void (TKXCalculatorForm::*Change)());
    void ModeListChange();
    void LibraryListChange();
    void FunctionListChange();
    void PropListChange();
    void Calculate();
    void PlaceRow(int Top, QLabel* Label, QComboBox* Unit, QLineEdit* Edit, QToolButton* Key1, QToolButton* Key2);
    void LayOutResultRow(int Top);
    int ErrorLabelHeight(int Width) const;
    void FillUnitList(QComboBox* List, std::int32_t Quantity);
    // The panel's controls by row.  The modes and functions show and hide
    // these, never the widgets Qt keeps inside a control (a drop-down
    // list's popup and its view).
    QWidgetList LibraryRows() const;           // the library and function lists with their labels
    QWidgetList ArgumentRow(int Index) const;  // label, unit list, edit box, paste and restore keys
    QWidgetList ResultRow() const;             // label, box, copy and store keys; the unit list differs by mode
    QWidgetList ConversionRows() const;        // the quantity list, the value row and the unit converted to
    QWidgetList ModeControls() const;          // every control a mode shows or hides
    bool PropertiesMode() const;

    // Building the controls.
    void CreateKeys();
    void CreateMemory();
    void CreatePanel();
    void SetTabOrder();
    void CreateShortcuts();
    QPushButton* Key(const char* Name, const QString& Caption, QWidget* Parent);
    QToolButton* SmallKey(const char* Name, const QString& Glyph, const char* Hint, QWidget* Parent);
    QComboBox* DropDown(const char* Name, QWidget* Parent);
    QLabel* Label(const char* Name, const char* Text, QWidget* Parent);
    QLineEdit* Edit(const char* Name, QWidget* Parent);

    // The keys keep the form's sizes (number keys 41 by 33, function keys 65
    // by 33, small keys 22) unless a caption or the memory grid needs more;
    // the panel's columns are measured from its labels, list entries, units
    // and numbers.
    struct TContentSizes {
        int NumberKey = 41;
        int FunctionKey = 65;
        int KeyHeight = 33;
        int SmallKey = 22;
        int LabelColumn = 0;  // from a label's left edge to its list
        int ListWidth = 0;    // W, the width of ModeList and the lists below it
        int UnitWidth = 0;    // a row's unit list
        int RowWidth = 0;     // a row from its unit list to the end of its edit box
    };

    // The entries the panel is set up for; picking one of them again changes
    // nothing.
    struct TShownEntries {
        int Mode = -1;
        int Library = -1;
        int Function = -1;
        int Quantity = -1;
    };

    bool startup_ = true;
    TShownEntries shown_;
    TContentSizes sizes_;
    int valueColumnWidth_ = 0;  // the memory grid's least width of column 2
    int resultTop_ = 0;
    std::filesystem::path configurationFile_;
    TCalculatorConfiguration options_;
    TPropertyList calculatorPropertyList_;

    QFrame* topPanel_ = nullptr;
    TFormulaDisplay* display_ = nullptr;
    QFrame* functionPanel_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    QFrame* libraryPanel_ = nullptr;
    QPushButton* storeBtn_ = nullptr;
    TMemoryGrid* memoryGrid_ = nullptr;
    QMenu* memoryPopupMenu_ = nullptr;
    QAction* restoreItem_ = nullptr;
    QAction* clearItem_ = nullptr;

    QComboBox* modeList_ = nullptr;
    QComboBox* libraryList_ = nullptr;
    QComboBox* functionList_ = nullptr;
    QLabel* argumentLbl_[2] = {};
    QComboBox* argumentUnitList_[2] = {};
    QLineEdit* argumentEdit_[2] = {};
    QToolButton* pasteArgumentBtn_[2] = {};
    QToolButton* restoreArgumentBtn_[2] = {};
    QLabel* resultLbl_ = nullptr;
    QComboBox* resultUnitList_ = nullptr;
    QLineEdit* resultEdit_ = nullptr;
    QToolButton* copyResultBtn_ = nullptr;
    QToolButton* storeResultBtn_ = nullptr;
    QLabel* errorMsgLbl_ = nullptr;
    QComboBox* propList_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QToolButton* pasteValueBtn_ = nullptr;
    QToolButton* restoreValueBtn_ = nullptr;
    QComboBox* unitList_ = nullptr;
    QComboBox* convertToList_ = nullptr;
    QLabel* valueLbl_ = nullptr;
    QLabel* propertyLbl_ = nullptr;
    QLabel* libraryLbl_ = nullptr;
    QLabel* functionLbl_ = nullptr;
    QLabel* modeLbl_ = nullptr;
    QFrame* resultPanel_ = nullptr;
};

}  // namespace kx::calc
