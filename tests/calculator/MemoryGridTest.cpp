// The memory grid in the window, driven as a desktop user drives it: the
// highlight kept on its value while the window shows the grid again, the
// menu opened by the mouse and by the keys, the keys on the grid, and the
// empty grid.
#include "WindowFixture.h"

#include "MemoryObject.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

using namespace kx::calc;
using namespace kx::calc::test;

// The window's own activation: "Kelvara Calculator" shows the memory again
// each time it becomes the active window.
void Activate(QWidget& Window)
{
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&Window, &activation);
}

// The highlight stays on the value the user chose while the grid is shown
// again: by a refresh, by the window becoming active again (which also shows
// a value stored elsewhere), by a store from the display, by "Add" and by a
// cancelled "Add".  The row actions then still take that value.
TEST_F(Window, MemoryHighlightStaysOnItsValue)
{
    Store({{"first", 1.5}, {"second", 2.5}, {"third", 3.5}});
    Open();
    ASSERT_TRUE(window_->isActiveWindow());
    auto* grid = W<QTableWidget>("MemoryGrid");
    ClickAt(grid->viewport(), RowCentre(1));
    ASSERT_EQ(HighlightedRows(), QList<int>{1});

    window_->UpdateMemoryGrid();
    EXPECT_EQ(HighlightedRows(), QList<int>{1}) << "refresh";

    Store({{"stored elsewhere", 4.5}});
    Activate(*window_);
    ASSERT_EQ(grid->rowCount(), 4) << "the activation did not show the memory";
    EXPECT_EQ(HighlightedRows(), QList<int>{1}) << "activation";

    Type("Display", "7");
    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "seven"); });
    Click("StoreBtn");
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(HighlightedRows(), QList<int>{1}) << "store";

    OnMemoryDialog([](TMemoryDialog& d) { NameAndOk(d, "added"); });
    Menu("AddItem");
    ASSERT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(HighlightedRows(), QList<int>{1}) << "Add";

    OnMemoryDialog([](TMemoryDialog& d) { d.CaBtn->click(); });
    Menu("AddItem");
    EXPECT_EQ(dialogs_, 3);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(HighlightedRows(), QList<int>{1}) << "Add cancelled";

    Type("Display", "2*");
    Menu("RestoreItem");
    EXPECT_EQ(Text("Display"), "2*2.5");
    Click("RestoreArgument1Btn");
    EXPECT_EQ(Text("Argument1Edit"), "2.5");
}

// The menu opens on the right button's press, when the platform asks for a
// context menu, and so holds the pointer before the button comes up (opened
// after it, a focus-follows-pointer window manager took the focus away and
// Qt closed the menu).  A refresh or an activation of the window leaves it
// open over its row, and its "Restore" takes that row.
TEST_F(Window, MemoryMenuOpensOnThePressAndStaysOpen)
{
    Store({{"first", 1.5}, {"second", 2.5}});
    Open();
    ASSERT_TRUE(window_->isActiveWindow());
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* menu = W<QMenu>("MemoryPopupMenu");
    PressAt(grid->viewport(), RowCentre(1), Qt::RightButton);
    EXPECT_TRUE(menu->isVisible()) << "not open on the press";
    ReleaseAt(grid->viewport(), RowCentre(1), Qt::RightButton);
    ASSERT_TRUE(menu->isVisible()) << "closed by the release";

    window_->UpdateMemoryGrid();
    EXPECT_TRUE(menu->isVisible()) << "closed by a refresh";
    Store({{"stored elsewhere", 4.5}});
    Activate(*window_);
    ASSERT_EQ(grid->rowCount(), 3) << "the activation did not show the memory";
    EXPECT_TRUE(menu->isVisible()) << "closed by an activation";
    EXPECT_EQ(HighlightedRows(), QList<int>{1});

    QAction* restore = W<QAction>("RestoreItem");
    ASSERT_TRUE(restore->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(restore).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(Text("Display"), "2.5");
}

// On the grid: Return and Enter restore the highlighted value into the
// display; the Menu key and Shift+F10 open the menu below the highlighted
// row; Delete clears that row under the rules of "Clear" (the highlight goes
// with it, so a second Delete clears nothing); Tab leaves the grid and its
// highlight alone.  Without a highlight the keys change nothing.
TEST_F(Window, MemoryGridKeys)
{
    Store({{"first", 1.5}, {"second", 2.5}, {"third", 3.5}});
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* menu = W<QMenu>("MemoryPopupMenu");
    auto* display = W<QLineEdit>("Display");
    ClickAt(grid->viewport(), RowCentre(1));
    ASSERT_EQ(HighlightedRows(), QList<int>{1});
    ASSERT_EQ(window_->focusWidget(), grid);

    for (const auto& [key, modifier] : {std::pair{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}}) {
        display->setText("2*");
        QTest::keyClick(grid, key, modifier);
        EXPECT_EQ(display->text(), "2*2.5") << "key " << key;
    }

    const QPoint belowRow = grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(1, 0)).bottomLeft());
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(grid, key, modifier);
        EXPECT_TRUE(menu->isVisible()) << "key " << key;
        EXPECT_EQ(menu->pos(), belowRow) << "key " << key;
        EXPECT_TRUE(W<QAction>("RestoreItem")->isEnabled());
        menu->hide();
    }

    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_NE(window_->focusWidget(), grid);
    EXPECT_EQ(HighlightedRows(), QList<int>{1});

    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(CalculatorMemory().Count(), 2);
    EXPECT_EQ(GridRow(0), (QStringList{"1", "first", "1.5"}));
    EXPECT_EQ(GridRow(1), (QStringList{"2", "third", "3.5"}));
    EXPECT_TRUE(HighlightedRows().isEmpty());
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(CalculatorMemory().Count(), 2);
    display->setText("2*");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(display->text(), "2*");
}

// While the grid has the keyboard focus its current row is framed, two
// pixels wide round the whole row in the highlight colour.  After Delete
// the frame stands on the row that moved up, with nothing highlighted, and
// the first Down highlights that row rather than pass over it.
TEST_F(Window, MemoryGridFocusFramedAndDownStartsThere)
{
    Store({{"first", 1.5}, {"second", 2.5}, {"third", 3.5}, {"fourth", 4.5}});
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    ClickAt(grid->viewport(), RowCentre(1));
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(GridRow(1), (QStringList{"2", "third", "3.5"}));
    ASSERT_TRUE(HighlightedRows().isEmpty());
    ASSERT_TRUE(grid->hasFocus());

    const QColor highlight = grid->palette().color(QPalette::Highlight);
    const QRect row = grid->visualRect(grid->model()->index(1, 0)).united(grid->visualRect(grid->model()->index(1, 2)));
    auto framed = [&] {
        const QImage shown = grid->viewport()->grab().toImage();
        for (const int x : {row.left(), row.left() + 1, row.right() - 1, row.right()})
            if (shown.pixelColor(x, row.center().y()) != highlight) return false;
        for (const int y : {row.top(), row.top() + 1, row.bottom() - 1, row.bottom()})
            if (shown.pixelColor(row.center().x(), y) != highlight) return false;
        return true;
    };
    EXPECT_TRUE(framed());
    W<QLineEdit>("Display")->setFocus();
    EXPECT_FALSE(framed()) << "framed without the focus";
    grid->setFocus();

    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(HighlightedRows(), QList<int>{1});
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(HighlightedRows(), QList<int>{2});

    // The same after a click below the rows took the highlight away.
    ClickAt(grid->viewport(), BelowTheRows());
    ASSERT_TRUE(HighlightedRows().isEmpty());
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(HighlightedRows(), QList<int>{2});
}

// The empty memory: the grid is disabled, and a click of either button on
// its empty row paints no row and opens no menu.  So it is at the start and
// after "Clear All" took a highlighted row away.
TEST_F(Window, EmptyMemoryGridPaintsNoRowAndOpensNoMenu)
{
    Open();
    auto* grid = W<QTableWidget>("MemoryGrid");
    auto* menu = W<QMenu>("MemoryPopupMenu");
    const QImage empty = grid->viewport()->grab().toImage();
    auto clicksChangeNothing = [&](const char* when) {
        EXPECT_FALSE(grid->isEnabled()) << when;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            ClickAt(grid->viewport(), RowCentre(0), button);
            EXPECT_FALSE(menu->isVisible()) << when << ", button " << button;
            menu->hide();
            EXPECT_TRUE(HighlightedRows().isEmpty()) << when << ", button " << button;
            EXPECT_FALSE(grid->currentIndex().isValid()) << when << ", button " << button;
            EXPECT_EQ(grid->viewport()->grab().toImage(), empty) << when << ", button " << button;
        }
    };
    clicksChangeNothing("at the start");

    Store({{"first", 1.5}});
    window_->UpdateMemoryGrid();
    ClickAt(grid->viewport(), RowCentre(0));
    ASSERT_EQ(HighlightedRows(), QList<int>{0});
    Menu("ClearAllItem");
    clicksChangeNothing("after Clear All");
}

}  // namespace
