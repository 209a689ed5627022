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
#include <QString>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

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
    // The same choice by mouse: opens the list's popup, expects it to show
    // every entry, and clicks Item, which must differ from the current one.
    void PickFromPopup(const char* Name, const QString& Item);
    // The error label's text while it shows; empty while hidden.
    QString Error();

    // Runs Act on the memory dialog once it is open; counts the dialogs seen.
    void OnMemoryDialog(std::function<void(TMemoryDialog&)> Act);
    static void NameAndOk(TMemoryDialog& Dialog, const QString& Name);
    QStringList GridRow(int Row);

    std::filesystem::path folder_;
    std::unique_ptr<TKXCalculatorForm> window_;
    int dialogs_ = 0;
};

}  // namespace kx::calc::test
