// The main window on the offscreen platform, opened fresh for each test with
// its own configuration folder and an empty memory, and driven through its
// real widgets by their names.
#pragma once

#include "KXCalculatorUnit.h"
#include "MemoryDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

// Failure messages show a QString as its text.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace kx::calc::test {

inline const QString DegC = QString::fromLatin1("\xB0" "C");

class Window : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path ConfigFile() const { return folder_ / ConfigurationFileName; }
    TKXCalculatorForm& Open();

    template <class T>
    T* W(const char* Name)
    {
        T* widget = window_->findChild<T*>(Name);
        EXPECT_NE(widget, nullptr) << Name;
        return widget;
    }
    QString Text(const char* Name) { return W<QLineEdit>(Name)->text(); }
    void Type(const char* Name, const QString& Text) { W<QLineEdit>(Name)->setText(Text); }
    void Click(const char* Name) { W<QAbstractButton>(Name)->click(); }
    void Menu(const char* Name) { W<QAction>(Name)->trigger(); }

    // A user's choice in a drop-down list.
    void Choose(const char* Name, const QString& Item);
    // Unit Conversion set up for Quantity, from one unit to another.
    void ConvertBetween(const char* Quantity, const QString& From, const QString& To);
    // The same choice by mouse: opens the list's popup, expects it to show
    // every entry, and clicks Item, which must differ from the current one.
    void PickFromPopup(const char* Name, const QString& Item);
    // Opens the list's popup, expects it to show every entry, and clicks
    // Item, or presses Return on it.
    enum class TPick { Click, Return };
    void PickInPopup(const char* Name, const QString& Item, TPick How = TPick::Click);
    // A mouse button pressed, released or clicked at At in Target, delivered
    // as the platform delivers it, through the window: a right press also
    // asks for the context menu, as on X11.
    void PressAt(QWidget* Target, QPoint At, Qt::MouseButton Button);
    void ReleaseAt(QWidget* Target, QPoint At, Qt::MouseButton Button);
    void ClickAt(QWidget* Target, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
    // Takes a refusal's hint away at once (QToolTip::hideText lets it fade
    // out for a while), so that the next check sees only a hint shown anew.
    static void HideHint();
    // The error label's text while it shows; empty while hidden.
    QString Error();
    // Every list and box the panel shows, with its text, and the error.
    QStringList ShownPanel();

    // Keys as the window system sends them: to its focus window, after the
    // events waiting (a window activated) are handled.  No focus window, or
    // a hidden one, takes no key: so it is under a window manager that
    // activates no window when a modal one closes.
    void TypeAtFocus(const QString& Keys);
    void PressAtFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

    // Puts named values into the memory, as if stored before.
    static void Store(std::initializer_list<std::pair<const char*, double>> Values);
    // The memory grid: a data row's centre and a point below the rows, in
    // its viewport; the rows shown highlighted.
    QPoint RowCentre(int Row);
    QPoint BelowTheRows();
    QList<int> HighlightedRows();

    // Runs Act on the memory dialog once it is open; counts the dialogs seen.
    void OnMemoryDialog(std::function<void(TMemoryDialog&)> Act);
    static void NameAndOk(TMemoryDialog& Dialog, const QString& Name);
    // "store" clicked, then the dialog driven by keys alone: Name typed, Tab
    // to the value, and each of Values typed over it and confirmed with
    // Return.  A value refused shows a message, which Return closes; the
    // dialog must then take the keys again in its value box.  Returns the
    // messages shown; the dialog is cancelled if the keys leave it open.
    QStringList StoreByKeys(const QString& Name, const QStringList& Values);
    // Runs Act on the next message box once it is open.
    void OnMessageBox(std::function<void(QMessageBox&)> Act);
    template <class T>
    void OnModal(std::function<void(T&)> Act);
    QStringList GridRow(int Row);

    std::filesystem::path folder_;
    std::unique_ptr<TKXCalculatorForm> window_;
    int dialogs_ = 0;
};

// The window under LC_NUMERIC of a decimal-comma locale (de_DE), for one
// test; skipped where the locale is missing.
class DecimalCommaWindow : public Window {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string saved_;
};

}  // namespace kx::calc::test
