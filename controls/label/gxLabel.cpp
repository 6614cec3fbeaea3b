#include "controls/label/gxLabel.h"

// First commit: the public API only; the behaviour follows.

gxLabel::gxLabel(QWidget* parent) : forms::CustomControl(parent, 2160, 1035) {
    UserControl_Initialize();
}
gxLabel::~gxLabel() = default;

void gxLabel::setAutosize(bool) {}
forms::Color gxLabel::BackColor() const {
    return surface().BackColor();
}
void gxLabel::setBackColor(forms::Color) {}
void gxLabel::setBorderEffect(std::int32_t) {}
void gxLabel::setCaption(const QString&) {}
void gxLabel::setCaptionAlignX(std::int32_t) {}
void gxLabel::setCaptionAlignY(std::int32_t) {}
void gxLabel::setCaptionEffect(std::int32_t) {}
void gxLabel::setEnabled(bool) {}
QFont& gxLabel::Font() {
    return surface().Font();
}
void gxLabel::setFont(const QFont&) {}
void gxLabel::setForecolor(forms::Color) {}
void gxLabel::setGradient(bool) {}
void gxLabel::setGradientBeginColor(forms::Color) {}
void gxLabel::setGradientEndColor(forms::Color) {}
void gxLabel::setGradientDirection(std::int32_t) {}
void gxLabel::setHyperlink(bool) {}
void gxLabel::setHyperlinkURL(const QString&) {}
void gxLabel::setPicture(const forms::Picture&) {}
bool gxLabel::setPictureEffect(std::int32_t) {
    return true;
}
void gxLabel::setTitleBar(bool) {}
void gxLabel::setTitleBarColor(forms::Color) {}
void gxLabel::setTitleBarEffect(std::int32_t) {}
void gxLabel::setTitleBarHeight(std::int16_t) {}
void gxLabel::Refresh() {}
void gxLabel::ShowAbout() {}
bool gxLabel::IsValidColor(forms::Color value) {
    return value <= 0xFFFFFFu;
}
QCursor gxLabel::LinkCursor() {
    return QCursor();
}

void gxLabel::UserControl_Initialize() {}
void gxLabel::UserControl_InitProperties() {}
void gxLabel::UserControl_ReadProperties(const forms::PropertyBag&) {}
void gxLabel::UserControl_WriteProperties(forms::PropertyBag&) {}
void gxLabel::UserControl_Show() {}
void gxLabel::UserControl_Resize() {}
void gxLabel::UserControl_MouseDown(short&, short&, float&, float&) {}
void gxLabel::UserControl_MouseMove(short&, short&, float&, float&) {}
void gxLabel::UserControl_MouseUp(short&, short&, float&, float&) {}
void gxLabel::UserControl_Click() {}
void gxLabel::UserControl_DblClick() {}
void gxLabel::tmrMouseEnter_Timer() {}
void gxLabel::PaintLabel() {}
void gxLabel::PaintBorder(std::int16_t, std::int16_t) {}
void gxLabel::PaintGradient() {}
void gxLabel::PaintPicture() {}
void gxLabel::PaintTitleBar(std::int16_t) {}
void gxLabel::PaintCaption() {}
