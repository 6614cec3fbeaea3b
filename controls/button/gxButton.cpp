#include "controls/button/gxButton.h"

gxButton::gxButton(QWidget* parent) : CustomControl(parent, 2505, 1170) {
    setCanGetFocus(true);
    UserControl_Initialize();
}
