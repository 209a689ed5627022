/*
 * Starts one QApplication and the fluid objects for the whole program, then gives each test its
 * own folder, an emptied memory and, on Open, a new form. The helpers find widgets by object name
 * in window_, so Open must come before them. Mouse events enter through the native window and keys
 * through whichever window has the focus, leaving Qt to route them as for a user. Work on a modal
 * dialog is registered first, by a timer that polls for it, and runs once the step that opens the
 * dialog has brought it up.
 */
#include "WindowFixture.h"

#include "HelmholzFluidObjects.h"
#include "MemoryObject.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <clocale>
#include <unistd.h>

namespace kx::calc::test {

namespace {

namespace fs = std::filesystem;

// One application and the fluid objects for the whole test program.
class Application : public testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps referring to argc and argv for as long as it lives, so they are
        // static rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "calculator_window_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        // QApplication takes the user's locale; the tables here are written
        // with a decimal point.
        std::setlocale(LC_NUMERIC, "C");
        kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    }
    void TearDown() override
    {
        kx::FreeHelmholzFluids();
        application_.reset();
    }

private:
    std::unique_ptr<QApplication> application_;
};
// Registered during static initialisation, before main runs the tests. Google Test takes ownership
// of the object, so it is not deleted here.
[[maybe_unused]] testing::Environment* const application = testing::AddGlobalTestEnvironment(new Application);

}  // namespace

void Window::SetUp()
{
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path in turn, which works because TearDown removes the folder.
    folder_ = fs::temp_directory_path() / ("kx_calc_window_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The memory belongs to the process, not to the window, so values of an earlier test would
    // still be in it.
    CalculatorMemory().ClearMemory();
}

void Window::TearDown()
{
    // The form goes before the folder that holds its configuration file, so nothing it may still
    // write on closing stays behind.
    window_.reset();
    fs::remove_all(folder_);
}

void DecimalCommaWindow::SetUp()
{
    Window::SetUp();
    // A null locale only asks for the current one. The answer is copied because a later setlocale
    // may overwrite it, and it is taken before the skip because TearDown runs after a skipped
    // SetUp too.
    saved_ = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
}

void DecimalCommaWindow::TearDown()
{
    std::setlocale(LC_NUMERIC, saved_.c_str());
    Window::TearDown();
}

TKXCalculatorForm& Window::Open()
{
    // On a second call the new form is built before the old one is destroyed; references from the
    // earlier call are then invalid.
    window_ = std::make_unique<TKXCalculatorForm>(ConfigFile());
    window_->show();
    QApplication::processEvents();
    return *window_;
}

void Window::Choose(const char* Name, const QString& Item)
{
    auto* list = W<QComboBox>(Name);
    const int index = list->findText(Item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A fatal failure leaves only this helper; the calling test goes on.
    ASSERT_GE(index, 0) << Name << " has no " << Item.toStdString();
    list->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand,
    // even if the item was already current.
    emit list->activated(index);
}

void Window::ConvertBetween(const char* Quantity, const QString& From, const QString& To)
{
    Choose("ModeList", "Unit Conversion");
    Choose("PropList", Quantity);
    Choose("UnitList", From);
    Choose("ConvertToList", To);
}

void Window::PickFromPopup(const char* Name, const QString& Item)
{
    auto* list = W<QComboBox>(Name);
    // Picking the current entry would leave the index unchanged, and the last check in PickInPopup
    // would pass even if the click did nothing.
    ASSERT_NE(list->currentText(), Item) << Name << " already shows " << Item.toStdString();
    PickInPopup(Name, Item);
}

void Window::PickInPopup(const char* Name, const QString& Item, TPick How)
{
    auto* list = W<QComboBox>(Name);
    const int index = list->findText(Item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << Name << " has no " << Item.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible() && view->viewport()->isVisible()) << Name << ": the popup shows no entries";
    const QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(view->rootIndex()), list->count()) << Name;
    for (int row = 0; row < list->count(); ++row)
        EXPECT_FALSE(view->visualRect(model->index(row, list->modelColumn(), view->rootIndex())).isEmpty())
            << Name << ": entry " << row << " is not laid out";
    const QModelIndex entry = model->index(index, list->modelColumn(), view->rootIndex());
    // Scrolling comes before visualRect is read for the click, since that rectangle is in viewport
    // coordinates and moves with the scrolling.
    view->scrollTo(entry);
    if (How == TPick::Click) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    } else {
        // Return picks the view's current entry, so that is moved to the wanted one first.
        view->setCurrentIndex(entry);
        QTest::keyClick(view, Qt::Key_Return);
    }
    EXPECT_FALSE(view->isVisible()) << Name << ": the popup stays open";
    EXPECT_EQ(list->currentIndex(), index) << Name << ": the pick did not choose " << Item.toStdString();
}

void Window::PressAt(QWidget* Target, QPoint At, Qt::MouseButton Button)
{
    // The native window exists only once the form has been shown. At is converted to its
    // coordinates: (5, 2) in a widget standing at (100, 50) in the window becomes (105, 52).
    QTest::mousePress(window_->windowHandle(), Button, {}, Target->mapTo(window_.get(), At));
}

void Window::ReleaseAt(QWidget* Target, QPoint At, Qt::MouseButton Button)
{
    QTest::mouseRelease(window_->windowHandle(), Button, {}, Target->mapTo(window_.get(), At));
}

void Window::ClickAt(QWidget* Target, QPoint At, Qt::MouseButton Button)
{
    PressAt(Target, At, Button);
    ReleaseAt(Target, At, Button);
}

void Window::HideHint()
{
    QToolTip::hideText();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::ToolTip) widget->hide();
}

QString Window::Error()
{
    auto* label = W<QLabel>("ErrorMsgLbl");
    // isVisibleTo ignores whether the window itself is on screen and tells only whether the label
    // is hidden within it.
    return label->isVisibleTo(window_.get()) ? label->text() : QString();
}

QStringList Window::ShownPanel()
{
    QStringList shown;
    for (const QComboBox* list : window_->findChildren<QComboBox*>())
        if (list->isVisibleTo(window_.get())) shown << list->objectName() + ": " + list->currentText();
    for (const QLineEdit* box : window_->findChildren<QLineEdit*>())
        if (box->isVisibleTo(window_.get())) shown << box->objectName() + ": " + box->text();
    // The error is appended even when empty, so the last entry is always the error.
    return shown << Error();
}

namespace {

// The window the keys go to; null when it is none or hidden.
QWindow* KeyboardWindow()
{
    QApplication::processEvents();
    QWindow* window = QGuiApplication::focusWindow();
    return window && window->isVisible() ? window : nullptr;
}

}  // namespace

void Window::TypeAtFocus(const QString& Keys)
{
    for (const QChar key : Keys) {
        // Looked up again for each key, because the key before may have opened or closed a window.
        // Keys must be Latin-1, as toLatin1 gives 0 for other characters.
        QWindow* window = KeyboardWindow();
        ASSERT_NE(window, nullptr) << "no window takes the key " << key.toLatin1();
        QTest::keyClick(window, key.toLatin1());
    }
}

void Window::PressAtFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QWindow* window = KeyboardWindow();
    ASSERT_NE(window, nullptr) << "no window takes the key " << Key;
    QTest::keyClick(window, Key, Modifiers);
}

void Window::Store(std::initializer_list<std::pair<const char*, double>> Values)
{
    for (const auto& [name, value] : Values)
        CalculatorMemory().AddToMemory(value, [name](TMemoryElement& e) {
            e.Name = name;
            return true;
        });
}

QPoint Window::RowCentre(int Row)
{
    auto* grid = W<QTableWidget>("MemoryGrid");
    // The point is in viewport coordinates, so pass the grid's viewport as the target when
    // clicking there.
    return grid->visualRect(grid->model()->index(Row, 1)).center();
}

QPoint Window::BelowTheRows()
{
    auto* grid = W<QTableWidget>("MemoryGrid");
    // In a viewport 200 pixels high this is y = 198; it lies below the rows only while they leave
    // that space free.
    return {5, grid->viewport()->height() - 2};
}

QList<int> Window::HighlightedRows()
{
    QList<int> rows;
    // selectedRows reports a row only if all its columns are selected.
    for (const QModelIndex& index : W<QTableWidget>("MemoryGrid")->selectionModel()->selectedRows()) rows << index.row();
    return rows;
}

// Polls until a modal window of the type T is open, so that events handled
// before it opens (by the keys sent to open it) do not use Act up.
template <class T>
void Window::OnModal(std::function<void(T&)> Act)
{
    // Owned by the window, so a poll that never meets its dialog ends with the window.
    auto* poll = new QTimer(window_.get());
    QObject::connect(poll, &QTimer::timeout, [poll, Act] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before Act runs, because Act may process events itself and the timer would
            // then call it a second time.
            poll->stop();
            poll->deleteLater();
            Act(*modal);
        }
    });
    // An interval of 0 fires on each turn of the event loop, including the loop a modal dialog
    // runs.
    poll->start(0);
}

void Window::OnMemoryDialog(std::function<void(TMemoryDialog&)> Act)
{
    OnModal<TMemoryDialog>([this, Act](TMemoryDialog& Dialog) {
        ++dialogs_;
        Act(Dialog);
    });
}

void Window::OnMessageBox(std::function<void(QMessageBox&)> Act) { OnModal(Act); }

QStringList Window::StoreByKeys(const QString& Name, const QStringList& Values)
{
    QStringList messages;
    // Captures locals by reference, so it relies on the click below returning only after the
    // dialog has closed.
    OnMemoryDialog([&](TMemoryDialog& d) {
        TypeAtFocus(Name);
        PressAtFocus(Qt::Key_Tab);
        for (const QString& value : Values) {
            // An accepted value closes the dialog, and the values after it are not typed.
            if (!d.isVisible()) break;
            EXPECT_EQ(QApplication::focusWidget(), d.ValueEdit) << "before " << value.toStdString();
            PressAtFocus(Qt::Key_A, Qt::ControlModifier);
            TypeAtFocus(value);
            // Registered before the Return that may bring up the message.
            OnMessageBox([&](QMessageBox& box) {
                messages << box.text();
                PressAtFocus(Qt::Key_Return);
            });
            PressAtFocus(Qt::Key_Return);
        }
        if (d.isVisible()) d.reject();
    });
    Click("StoreBtn");
    return messages;
}

void Window::NameAndOk(TMemoryDialog& Dialog, const QString& Name)
{
    Dialog.NameEdit->setText(Name);
    Dialog.OkBtn->click();
}

QStringList Window::GridRow(int Row)
{
    auto* grid = W<QTableWidget>("MemoryGrid");
    QStringList cells;
    // A cell without an item counts as empty, so the result has three entries for any row.
    for (int c = 0; c < 3; ++c) cells << (grid->item(Row, c) ? grid->item(Row, c)->text() : QString());
    return cells;
}

}  // namespace kx::calc::test
