/*
 * Holds the button's properties and its life as a control, with painting and input elsewhere. Each
 * setter stores its value and calls changed(), which draws the normal look again and then reports
 * the property by name. The two highlight setters only report. UserControl_Initialize sets
 * m_loading, and DrawButtonUp does nothing while it is set, so properties applied before
 * UserControl_Show are only recorded. UserControl_Show clears the flag and draws for the first
 * time.
 */
#include "controls/button/gxButton.h"

#include "controls/button/ButtonAccessible.h"
#include "forms/MessageBox.h"
#include "forms/Rounding.h"

namespace {

// The container never makes a button smaller than this either way.
constexpr double MinimumTwips = 120;

}  // namespace

gxButton::gxButton(QWidget* parent) : CustomControl(parent, 2505, 1170) {
    // Runs for every button, but install registers the factory only on its first call.
    controls::ButtonAccessible::install();
    setCanGetFocus(true);
    UserControl_Initialize();
}

void gxButton::changed(const QString& name) {
    // Drawing comes before the report, so anything that reacts to the report sees the new look
    // already painted.
    DrawButtonUp();
    PropertyChanged(name);
}

void gxButton::showTextColour() {
    // The caption turns grey while disabled, but m_fontColor is kept, so enabling the button again
    // brings back its own colour.
    surface().setForeColor(m_enabled ? m_fontColor : forms::Grey);
}

// Positions are kept in 16 bits; one that does not fit changes nothing.
bool gxButton::setPosition(std::int16_t& field, std::int32_t value, const QString& name) {
    // For example, 40000 gives no value: the field keeps its old value, nothing is redrawn or
    // reported, and the setter returns false.
    const auto narrow = forms::toInt16(value);
    if (!narrow) return false;
    field = *narrow;
    changed(name);
    return true;
}

forms::Color gxButton::BackColor() const {
    return surface().BackColor();
}
void gxButton::setBackColor(forms::Color colour) {
    surface().setBackColor(colour);
    changed("BackColor");
}

void gxButton::setBorderSize(std::int32_t rings) {
    m_borderSize = rings;
    changed("BorderSize");
}

void gxButton::setButtonStyle(std::int32_t style) {
    m_buttonStyle = style;
    // Any other style changes only m_buttonStyle, and BorderSize keeps whatever it was.
    switch (style) {
        case 0:
        case 1:
            m_borderSize = 2;
            break;
        case 2:
        case 3:
            m_borderSize = 3;
            break;
        case 4:
            m_borderSize = 1;
            // With the flag cleared, DrawFocusRect returns early and draws no focus dots.
            m_tabStopFlag = false;
            break;
        default:
            break;
    }
    changed("ButtonStyle");
}

void gxButton::setCaption(const QString& caption) {
    m_caption = caption;
    changed("Caption");
}

bool gxButton::setCaptionX(std::int32_t x) {
    return setPosition(m_captionX, x, "CaptionX");
}

bool gxButton::setCaptionY(std::int32_t y) {
    return setPosition(m_captionY, y, "CaptionY");
}

void gxButton::setCaptionHighlight(bool on) {
    m_captionHighlight = on;
    PropertyChanged("CaptionHighlight");
}

void gxButton::setHighlightColor(forms::Color colour) {
    m_highlightColor = colour;
    PropertyChanged("HighlightColor");
}

void gxButton::setDisabledIcon(const forms::Picture& NewPicture) {
    m_disabledIcon = NewPicture;
    changed("DisabledIcon");
}

void gxButton::setEnabledIcon(const forms::Picture& NewPicture) {
    m_enabledIcon = NewPicture;
    changed("EnabledIcon");
}

void gxButton::setEnabled(bool on) {
    m_enabled = on;
    // The text colour is set before changed() redraws, so the repaint already uses grey or the
    // font colour.
    showTextColour();
    changed("Enabled");
}

void gxButton::setFaceColor(forms::Color colour) {
    m_faceColor = colour;
    changed("FaceColor");
}

const QFont& gxButton::Font() const {
    return surface().Font();
}
void gxButton::setFont(const QFont& NewFont) {
    surface().setFont(NewFont);
    changed("Font");
}

bool gxButton::FontBold() const {
    return surface().Font().bold();
}
void gxButton::setFontBold(bool on) {
    // This changes the surface's font in place, so the next paint uses the new weight.
    surface().Font().setBold(on);
    changed("FontBold");
}

void gxButton::setFontColor(forms::Color colour) {
    m_fontColor = colour;
    surface().setForeColor(colour);
    changed("FontColor");
}

void gxButton::setIconX(std::int16_t x) {
    m_iconX = x;
    changed("IconX");
}

bool gxButton::setIconY(std::int32_t y) {
    return setPosition(m_iconY, y, "IconY");
}

const forms::Picture& gxButton::Picture() const {
    return surface().BackPicture();
}
void gxButton::setPicture(const forms::Picture& NewPicture) {
    surface().setBackPicture(NewPicture);
    changed("Picture");
}

void gxButton::setShadowColor(forms::Color colour) {
    m_shadowColor = colour;
    changed("ShadowColor");
}

void gxButton::Refresh() {
    DrawButtonUp();
}

void gxButton::ShowAbout() {
    forms::ShowAboutBox(this, QStringLiteral("gxButton"));
}

void gxButton::UserControl_Initialize() {
    m_loading = true;
}

// A newly placed button; the surface keeps its own colour, font and picture.
void gxButton::UserControl_InitProperties() {
    namespace Default = gxButtonDefaults;
    m_buttonStyle = Default::ButtonStyle;
    m_borderSize = Default::BorderSize;
    m_caption = Default::Caption();
    m_captionHighlight = Default::CaptionHighlight;
    m_captionX = 25;
    m_captionY = Default::CaptionY;
    m_disabledIcon = {};
    m_enabled = Default::Enabled;
    m_enabledIcon = {};
    m_faceColor = Default::FaceColor;
    m_fontColor = Default::FontColor;
    m_highlightColor = forms::rgb(0, 0, 255);
    m_iconX = Default::IconX;
    m_iconY = Default::IconY;
    m_shadowColor = Default::ShadowColor;
}

void gxButton::UserControl_Show() {
    // The order matters: the colour is set first, then m_loading is cleared so DrawButtonUp can
    // paint. The tab-stop flag is read here, and the focus rectangle depends on it.
    showTextColour();
    m_loading = false;
    m_tabStopFlag = TabStop();
    DrawButtonUp();
}

void gxButton::UserControl_Resize() {
    // For example, a height of 90 is raised to 120, then the face is drawn at the new size.
    if (Height() < MinimumTwips) setHeight(MinimumTwips);
    if (Width() < MinimumTwips) setWidth(MinimumTwips);
    DrawButtonUp();
}
