#include "DropDownList.h"

#include <QWheelEvent>

namespace kx::calc {

// The wheel does not give the focus either (QComboBox's own policy does).
TDropDownList::TDropDownList(QWidget* Parent) : QComboBox(Parent) { setFocusPolicy(Qt::StrongFocus); }

void TDropDownList::wheelEvent(QWheelEvent* Event)
{
    if (!hasFocus()) {
        Event->ignore();  // to the panel beneath, which takes no wheel
        return;
    }
    QComboBox::wheelEvent(Event);
}

}  // namespace kx::calc
