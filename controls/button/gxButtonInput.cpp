#include "controls/button/gxButton.h"

namespace {

constexpr short EnterKey = 13;

}  // namespace

// Moves and releases arrive outside the button too while a mouse button is held; those
// are not taken as the pointer being over it.
bool gxButton::isInside(float X, float Y) const {
    const QSize own = unzoomedSize();
    return X >= 0 && Y >= 0 && X < own.width() && Y < own.height();
}

void gxButton::UserControl_MouseMove(short& Button, short& Shift, float& X, float& Y) {
    emit MouseMove(Button, Shift, X, Y);
    if (tmrMouseEnter.isActive() || !isInside(X, Y)) return;
    tmrMouseEnter.start();
    emit MouseEnter();
    if (!m_enabled) return;
    if (m_captionHighlight) surface().setForeColor(m_highlightColor);
    DrawButtonHot();
}

void gxButton::tmrMouseEnter_Timer() {
    if (IsMouseOver()) return;
    if (m_enabled && m_captionHighlight) {
        surface().setForeColor(m_fontColor);
        DrawButtonUp();
    }
    if (m_buttonStyle == 1 || m_buttonStyle == 4) DrawButtonUp();
    tmrMouseEnter.stop();
    emit MouseExit();
}

void gxButton::UserControl_MouseDown(short& Button, short& Shift, float& X, float& Y) {
    if (!m_enabled) return;
    emit MouseDown(Button, Shift, X, Y);
    DrawButtonDown();
}

void gxButton::UserControl_MouseUp(short& Button, short& Shift, float& X, float& Y) {
    if (!m_enabled) return;
    emit MouseUp(Button, Shift, X, Y);
    if ((m_buttonStyle == 1 || m_buttonStyle == 4) && isInside(X, Y))
        DrawButtonHot();
    else
        DrawButtonUp();
}

void gxButton::UserControl_Click() {
    if (m_enabled) emit Click();
}

// Only the release of Enter clicks; its press and the space bar do nothing.
void gxButton::UserControl_KeyUp(short& KeyCode, short&) {
    if (m_enabled && KeyCode == EnterKey) emit Click();
}

void gxButton::UserControl_AccessKeyPress(short&) {
    UserControl_Click();
}

void gxButton::UserControl_EnterFocus() {
    m_hasFocus = true;
    if (m_enabled) DrawFocusRect(true);
}

void gxButton::UserControl_ExitFocus() {
    m_hasFocus = false;
    if (m_enabled) DrawFocusRect(false);
}
