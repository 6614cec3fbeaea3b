#pragma once

#include "forms/Color.h"
#include "forms/CustomControl.h"
#include "forms/PropertyBag.h"

#include <QCursor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

namespace controls {
class LabelAccessible;
}

// The gradient label: background colour, two-colour gradient,
// picture, eight border styles, title bar, caption with alignment and effects, mouse
// enter/exit and title-bar events, and hyperlink behaviour. Other widgets can be placed
// on it.
//
// Life cycle as the container drives it: construct (UserControl_Initialize), then either
// InitNew() for a newly placed label or Load(bag) for a stored one, then show. Nothing is
// painted before the first show; from then on every setter repaints the whole surface.
//
// Events are signals with the old by-reference arguments; connect handlers with direct
// connections (the default for a receiver on the same thread) so that a change one
// handler makes is seen by the next and by the label itself (GoToURL's URL and Cancel).
class gxLabel : public forms::CustomControl {
    Q_OBJECT
    // Its Press follows the hyperlink as a click does.
    friend class controls::LabelAccessible;

public:
    // Property defaults.
    static constexpr forms::Color DefaultBackColor = forms::ButtonFace;
    static constexpr std::int32_t DefaultBorderEffect = 4;
    static constexpr forms::Color DefaultForecolor = 0;
    static constexpr forms::Color DefaultGradientBeginColor = 12648447;  // light yellow
    static constexpr forms::Color DefaultGradientEndColor = 32896;       // olive
    static constexpr forms::Color DefaultTitleBarColor = 16711680;       // blue
    static constexpr std::int16_t DefaultTitleBarHeight = 10;
    static QString DefaultCaption() { return QStringLiteral("gxLabel1"); }

    explicit gxLabel(QWidget* parent = nullptr);
    ~gxLabel() override;

    // --- Properties: getter named as the property, setter setName. -----------------
    bool Autosize() const { return m_autosize; }
    void setAutosize(bool value);

    forms::Color BackColor() const;
    void setBackColor(forms::Color value);

    std::int32_t BorderEffect() const { return m_borderEffect; }
    void setBorderEffect(std::int32_t value);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& value);

    std::int32_t CaptionAlignX() const { return m_captionAlignX; }  // 0 left, 1 right, 2 centred
    void setCaptionAlignX(std::int32_t value);
    std::int32_t CaptionAlignY() const { return m_captionAlignY; }  // 0 top, 1 bottom, 2 centred
    void setCaptionAlignY(std::int32_t value);
    // 0 plain, 1 raised, 2 sunken, 3 drop shadow.
    std::int32_t CaptionEffect() const { return m_captionEffect; }
    void setCaptionEffect(std::int32_t value);

    // The label's own state: a disabled container does not make it read false.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool value);  // hides QWidget::setEnabled: also notifies "Enabled"

    // The surface's font object itself: changing an attribute of it changes the label's
    // font at once, and shows at the next repaint. setFont hides QWidget::setFont.
    QFont& Font();
    void setFont(const QFont& value);

    // Caption colour; notified and stored as "ForeColor".
    forms::Color Forecolor() const { return m_forecolor; }
    void setForecolor(forms::Color value);

    bool Gradient() const { return m_gradient; }
    void setGradient(bool value);
    // Both gradient colours accept 0..16777215 only; anything else is ignored silently.
    forms::Color GradientBeginColor() const { return m_gradientBeginColor; }
    void setGradientBeginColor(forms::Color value);
    forms::Color GradientEndColor() const { return m_gradientEndColor; }
    void setGradientEndColor(forms::Color value);
    // 0 left to right, 1 top to bottom.
    std::int32_t GradientDirection() const { return m_gradientDirection; }
    void setGradientDirection(std::int32_t value);

    // True also switches the font to 9-point underlined Arial and Forecolor to blue.
    bool Hyperlink() const { return m_hyperlink; }
    void setHyperlink(bool value);
    // Opened on a left click and shown as the tool tip; setting it does not repaint.
    QString HyperlinkURL() const { return m_hyperlinkURL; }
    void setHyperlinkURL(const QString& value);

    // A null image is "none".
    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& value);
    // 0 top left, 1 centred, 2 tiled, 3 stretched. A value outside the 16-bit range is
    // the old overflow error: nothing is stored and false is returned.
    std::int16_t PictureEffect() const { return m_pictureEffect; }
    bool setPictureEffect(std::int32_t value);

    bool TitleBar() const { return m_titleBar; }
    void setTitleBar(bool value);
    forms::Color TitleBarColor() const { return m_titleBarColor; }
    void setTitleBarColor(forms::Color value);
    // 0 none, 1 black frame, 2 raised, 3 sunken.
    std::int32_t TitleBarEffect() const { return m_titleBarEffect; }
    void setTitleBarEffect(std::int32_t value);
    std::int16_t TitleBarHeight() const { return m_titleBarHeight; }  // pixels
    void setTitleBarHeight(std::int16_t value);

    // The inner margin set by the last paint from BorderEffect (0 before the first paint).
    std::int16_t BorderWidth() const { return m_borderWidth; }

    // --- Methods. --------------------------------------------------------------------
    void Refresh();    // repaints now
    void ShowAbout();  // the "gxLabel" about box

    // True exactly for 0..16777215 (system colours are refused).
    static bool IsValidColor(forms::Color value);

    // The hand pointer shown over hyperlink labels (hot spot 12, 9).
    static QCursor LinkCursor();

signals:
    // In the order of the control's event list.
    void Click();
    void DblClick();
    void GoToURL(QString& URL, bool& Cancel);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseEnter();
    void MouseExit();
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void TitleBarClick(short& Button, short& Shift, float& X, float& Y);
    void TitleBarDblClick();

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
    void UserControl_DblClick() override;
    void tmrMouseEnter_Timer() override;

private:
    // Steps 2 and 3 of every setter: repaint, and tell the container by the bag key.
    void Changed(const char* key);
    // InitProperties and ReadProperties: every property from the bag (or its default),
    // in the order of the property list.
    void ApplyProperties(const forms::PropertyBag& bag, bool hyperlinkBySetter);
    // GoToURL, then the address to the shell (gxLabelMouse.cpp).
    void FollowHyperlink();

    // Painting (gxLabelPaint.cpp).
    void PaintLabel();
    void PaintBorder(std::int16_t right, std::int16_t bottom);
    void PaintGradient();
    void PaintPicture();
    void PaintTitleBar(std::int16_t right);
    void PaintCaption();

    // Stored properties, in the order of the property list.
    bool m_autosize = false;
    std::int32_t m_borderEffect = 0;
    QString m_caption;
    std::int32_t m_captionAlignX = 0;
    std::int32_t m_captionAlignY = 0;
    std::int32_t m_captionEffect = 0;
    forms::Color m_forecolor = 0;
    bool m_gradient = false;
    std::int32_t m_gradientDirection = 0;
    forms::Color m_gradientBeginColor = 0;
    forms::Color m_gradientEndColor = 0;
    bool m_hyperlink = false;
    QString m_hyperlinkURL;
    forms::Picture m_picture;
    std::int16_t m_pictureEffect = 0;
    bool m_titleBar = false;
    forms::Color m_titleBarColor = 0;
    std::int32_t m_titleBarEffect = 0;
    std::int16_t m_titleBarHeight = 0;

    // imgLinkIcon: the hand shown over a hyperlink label, read at the first hover over one.
    std::optional<QCursor> m_linkIcon;

    std::int16_t m_borderWidth = 0;
    bool m_dblClickPending = false;
    bool m_paintSuspended = true;
};
