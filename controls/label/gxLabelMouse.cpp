// gxLabel: mouse, hyperlink and events.
#include "controls/label/gxLabel.h"

#include "forms/MessageBox.h"
#include "forms/Screen.h"
#include "forms/Shell.h"

void gxLabel::UserControl_MouseDown(short& Button, short& Shift, float& X, float& Y) {
    emit MouseDown(Button, Shift, X, Y);
    if (m_hyperlink && (Button & LeftButton) != 0)
        FollowHyperlink();
    else
        forms::Screen::setMousePointer(forms::Screen::Default);
}

void gxLabel::FollowHyperlink() {
    QString URL = m_hyperlinkURL;  // a handler may rewrite what is opened
    bool Cancel = false;
    emit GoToURL(URL, Cancel);
    if (Cancel) return;  // the application-wide pointer is not touched
    forms::Screen::setMousePointer(forms::Screen::Hourglass);
    if (const auto error = forms::ShellOpen(URL)) {
        forms::Message box;
        box.icon = forms::Message::Icon::Exclamation;
        //: A link that cannot be opened: %1 is its address, %2 the reason, %3 the error's number.
        box.text = tr("Unable to load '%1' : %2 (Error %3)")
                       .arg(URL, error->description, QString::number(error->number));
        forms::MsgBox(this, box);
    }
    forms::Screen::setMousePointer(forms::Screen::Default);
}

void gxLabel::UserControl_MouseMove(short& Button, short& Shift, float& X, float& Y) {
    if (m_hyperlink) {
        setToolTipText(m_hyperlinkURL);
        if (!m_linkIcon) m_linkIcon = LinkCursor();
        setCursor(*m_linkIcon);
    }
    if (!tmrMouseEnter.isActive()) {
        emit MouseEnter();
        tmrMouseEnter.start();
    }
    emit MouseMove(Button, Shift, X, Y);
}

void gxLabel::tmrMouseEnter_Timer() {
    if (IsMouseOver()) return;
    tmrMouseEnter.stop();
    if (m_hyperlink) unsetCursor();  // the default pointer again
    emit MouseExit();
}

void gxLabel::UserControl_MouseUp(short& Button, short& Shift, float& X, float& Y) {
    // Only Y decides, and any button counts.
    if (m_titleBar && Y < m_titleBarHeight + m_borderWidth) {
        if (m_dblClickPending) {
            emit TitleBarDblClick();
            m_dblClickPending = false;
        } else {
            emit TitleBarClick(Button, Shift, X, Y);
        }
    }
    emit MouseUp(Button, Shift, X, Y);
}

void gxLabel::UserControl_Click() {
    emit Click();
}

void gxLabel::UserControl_DblClick() {
    m_dblClickPending = true;
    emit DblClick();
}
