#pragma once

#include "controls/button/gxButtonDefaults.h"
#include "forms/Color.h"
#include "forms/CustomControl.h"
#include "forms/PropertyBag.h"

#include <QFont>
#include <QString>
#include <cstdint>

namespace controls {
class ButtonAccessible;
}

// The program's own push button: it draws its whole face on the control's surface in one
// of five looks (ButtonStyle 0..4, 4 being the shadow button), each in a normal, a hot and
// a pressed variant, and raises Click on a mouse click, on release of Enter and on its
// access key.
//
// Enabled is the button's own state, not QWidget's: a disabled button must still see the
// pointer (to run its leave poll) and take the focus, so the widget itself stays enabled.
class gxButton : public forms::CustomControl {
    Q_OBJECT
    // Its Press clicks as the access key does.
    friend class controls::ButtonAccessible;

public:
    explicit gxButton(QWidget* parent = nullptr);

    forms::Color BackColor() const;
    void setBackColor(forms::Color colour);

    std::int32_t BorderSize() const { return m_borderSize; }
    void setBorderSize(std::int32_t rings);

    // 0 and 1 reset BorderSize to 2, 2 and 3 to 3; 4 sets it to 1 and drops the focus
    // rectangle; other values draw no frame and leave both alone.
    std::int32_t ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(std::int32_t style);

    // An "&" marks the next character as the access key and is not drawn.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Pixels from the left / top; exactly -1 centres. Stored in 16 bits: a value outside
    // -32768..32767 is refused (false) and the old value kept.
    std::int32_t CaptionX() const { return m_captionX; }
    bool setCaptionX(std::int32_t x);
    std::int32_t CaptionY() const { return m_captionY; }
    bool setCaptionY(std::int32_t y);

    // Takes effect at the next mouse-over; neither setter repaints.
    bool CaptionHighlight() const { return m_captionHighlight; }
    void setCaptionHighlight(bool on);
    forms::Color HighlightColor() const { return m_highlightColor; }
    void setHighlightColor(forms::Color colour);

    // A null picture means none. Drawn at their own size; centring assumes 16 x 16.
    const forms::Picture& DisabledIcon() const { return m_disabledIcon; }
    void setDisabledIcon(const forms::Picture& NewPicture);
    const forms::Picture& EnabledIcon() const { return m_enabledIcon; }
    void setEnabledIcon(const forms::Picture& NewPicture);

    // Hides QWidget::setEnabled on purpose (see the class comment).
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Fill of the shadow button's face.
    forms::Color FaceColor() const { return m_faceColor; }
    void setFaceColor(forms::Color colour);

    // The caption's font: the surface's, not QWidget's (whose setFont this hides).
    const QFont& Font() const;
    void setFont(const QFont& NewFont);
    bool FontBold() const;
    void setFontBold(bool on);

    // Caption colour of an enabled button; setting it shows at once, even when disabled.
    forms::Color FontColor() const { return m_fontColor; }
    void setFontColor(forms::Color colour);

    // Pixels from the left / top; any negative value centres a 16-pixel icon.
    std::int16_t IconX() const { return m_iconX; }
    void setIconX(std::int16_t x);
    std::int32_t IconY() const { return m_iconY; }
    bool setIconY(std::int32_t y);

    // The surface's background picture; in style 4 it stands in for the face fill.
    const forms::Picture& Picture() const;
    void setPicture(const forms::Picture& NewPicture);

    // Colour of the shadow button's shadow; other styles ignore it.
    forms::Color ShadowColor() const { return m_shadowColor; }
    void setShadowColor(forms::Color colour);

    // Draws the normal look again.
    void Refresh();
    void ShowAbout();

signals:
    void Click();
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseEnter();
    void MouseExit();
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);

protected:
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const forms::PropertyBag& PropBag) override;
    void UserControl_WriteProperties(forms::PropertyBag& PropBag) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_MouseDown(short& Button, short& Shift, float& X, float& Y) override;
    void UserControl_MouseMove(short& Button, short& Shift, float& X, float& Y) override;
    void UserControl_MouseUp(short& Button, short& Shift, float& X, float& Y) override;
    void UserControl_Click() override;
    void UserControl_KeyUp(short& KeyCode, short& Shift) override;
    void UserControl_AccessKeyPress(short& KeyAscii) override;
    void UserControl_EnterFocus() override;
    void UserControl_ExitFocus() override;
    void tmrMouseEnter_Timer() override;

private:
    // Painting (gxButtonPaint.cpp).
    void DrawButtonUp();
    void DrawButtonHot();
    void DrawButtonDown();
    void DrawButtonFace();
    void PaintIcon();
    void PaintCaption();
    void DrawFocusRect(bool bDrawRect);

    bool isInside(float X, float Y) const;
    void changed(const QString& name);
    bool setPosition(std::int16_t& field, std::int32_t value, const QString& name);
    void showTextColour();

    std::int32_t m_buttonStyle = gxButtonDefaults::ButtonStyle;
    std::int32_t m_borderSize = gxButtonDefaults::BorderSize;
    QString m_caption = gxButtonDefaults::Caption();
    bool m_captionHighlight = gxButtonDefaults::CaptionHighlight;
    std::int16_t m_captionX = gxButtonDefaults::CaptionX;
    std::int16_t m_captionY = gxButtonDefaults::CaptionY;
    forms::Picture m_disabledIcon;
    bool m_enabled = gxButtonDefaults::Enabled;
    forms::Picture m_enabledIcon;
    forms::Color m_faceColor = gxButtonDefaults::FaceColor;
    forms::Color m_fontColor = gxButtonDefaults::FontColor;
    forms::Color m_highlightColor = gxButtonDefaults::HighlightColor;
    std::int16_t m_iconX = gxButtonDefaults::IconX;
    std::int16_t m_iconY = gxButtonDefaults::IconY;
    forms::Color m_shadowColor = gxButtonDefaults::ShadowColor;

    bool m_loading = true;
    bool m_hasFocus = false;
    bool m_tabStopFlag = false;
};
