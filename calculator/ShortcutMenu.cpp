#include "ShortcutMenu.h"

#include <QKeyEvent>

namespace kx::calc {

void TShortcutMenu::keyPressEvent(QKeyEvent* Event)
{
    QAction* item = ItemOfKey(*Event);
    if (item == nullptr) {
        QMenu::keyPressEvent(Event);
        return;
    }
    if (item->isEnabled()) {
        close();
        item->trigger();
    }
    Event->accept();
}

// The shown item whose key is the one pressed; the keypad's Delete counts as
// Delete.
QAction* TShortcutMenu::ItemOfKey(const QKeyEvent& Event) const
{
    const QKeySequence pressed(QKeyCombination(Event.modifiers() & ~Qt::KeypadModifier, Qt::Key(Event.key())));
    for (QAction* action : actions())
        if (action->isVisible() && !action->shortcut().isEmpty() && action->shortcut() == pressed) return action;
    return nullptr;
}

}  // namespace kx::calc
