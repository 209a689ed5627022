// A drop-down list that a mouse wheel turns only while it has the keyboard
// focus: a wheel rolled over a closed list on the way through the window
// must not pick another library, function or unit, and with it reset what
// depends on the list.
#pragma once

#include <QComboBox>

namespace kx::calc {

class TDropDownList : public QComboBox {
public:
    explicit TDropDownList(QWidget* Parent);

protected:
    void wheelEvent(QWheelEvent* Event) override;
};

}  // namespace kx::calc
