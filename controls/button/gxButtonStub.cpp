/*
 * Gives the gxButton interface bodies that keep no state: every setter ignores its argument, the
 * setters that return bool report true, and the life-cycle, mouse, key, focus and timer handlers
 * do nothing. Only the BackColor, Font and Picture getters return live values, which they take
 * from the drawing surface. FontBold ignores the surface font and returns false.
 */
#include "controls/button/gxButton.h"

// Placeholder bodies so that the interface links; replaced by the real control.
using forms::Color;
// This getter, Font and Picture read the surface directly, so they show whatever the surface holds
// even though the matching setters store nothing.
Color gxButton::BackColor() const {
    return surface().BackColor();
}
void gxButton::setBackColor(Color) {}
void gxButton::setBorderSize(std::int32_t) {}
void gxButton::setButtonStyle(std::int32_t) {}
void gxButton::setCaption(const QString&) {}
// Reports success although nothing is stored, so a caller that checks the result always sees true;
// setCaptionY and setIconY behave the same way.
bool gxButton::setCaptionX(std::int32_t) {
    return true;
}
bool gxButton::setCaptionY(std::int32_t) {
    return true;
}
void gxButton::setCaptionHighlight(bool) {}
void gxButton::setHighlightColor(Color) {}
void gxButton::setDisabledIcon(const forms::Picture&) {}
void gxButton::setEnabledIcon(const forms::Picture&) {}
void gxButton::setEnabled(bool) {}
void gxButton::setFaceColor(Color) {}
const QFont& gxButton::Font() const {
    return surface().Font();
}
void gxButton::setFont(const QFont&) {}
// Always false, whatever the surface font's weight is.
bool gxButton::FontBold() const {
    return false;
}
void gxButton::setFontBold(bool) {}
void gxButton::setFontColor(Color) {}
void gxButton::setIconX(std::int16_t) {}
bool gxButton::setIconY(std::int32_t) {
    return true;
}
const forms::Picture& gxButton::Picture() const {
    return surface().BackPicture();
}
void gxButton::setPicture(const forms::Picture&) {}
void gxButton::setShadowColor(Color) {}
void gxButton::Refresh() {}
void gxButton::ShowAbout() {}
void gxButton::UserControl_Initialize() {}
void gxButton::UserControl_InitProperties() {}
void gxButton::UserControl_ReadProperties(const forms::PropertyBag&) {}
void gxButton::UserControl_WriteProperties(forms::PropertyBag&) {}
void gxButton::UserControl_Show() {}
void gxButton::UserControl_Resize() {}
void gxButton::UserControl_MouseDown(short&, short&, float&, float&) {}
void gxButton::UserControl_MouseMove(short&, short&, float&, float&) {}
void gxButton::UserControl_MouseUp(short&, short&, float&, float&) {}
void gxButton::UserControl_Click() {}
void gxButton::UserControl_KeyUp(short&, short&) {}
void gxButton::UserControl_AccessKeyPress(short&) {}
void gxButton::UserControl_EnterFocus() {}
void gxButton::UserControl_ExitFocus() {}
void gxButton::tmrMouseEnter_Timer() {}
