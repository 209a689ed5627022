// A popup menu whose items' keys work while it is open.  The menu shows each
// item's key beside it, but with the menu open the keys go to the menu,
// which knows only its items' underlined letters and the arrows: here the
// key of an item closes the menu and triggers the item, as a click on it
// does; the key of a greyed item does nothing, as a click on it does.
#pragma once

#include <QMenu>

namespace kx::calc {

class TShortcutMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QAction* ItemOfKey(const QKeyEvent& Event) const;
};

}  // namespace kx::calc
