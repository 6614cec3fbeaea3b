#pragma once

#include "forms/PropertyBag.h"
#include "forms/Surface.h"

#include <QTimer>
#include <QWidget>

class QShortcut;

namespace forms {

// The world a custom control was written for, rebuilt on a QWidget: a persistent surface
// the widget only blits, life-cycle notifications, the container's side (ambient font,
// run or design mode, tab stop, tool tip, property-changed notice, access keys), mouse,
// key and focus notifications with the old argument conventions, and the 50 ms timer
// that notices the pointer leaving.
//
// A derived control calls its own UserControl_Initialize from its constructor; the
// container then calls InitNew() for a newly placed control or Load() for a stored one.
class CustomControl : public QWidget {
    Q_OBJECT

public:
    // Mouse-button bits of the Button argument, shift-key bits of Shift.
    enum : short { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
    enum : short { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

    CustomControl(QWidget* parent, int widthTwips, int heightTwips);

    void InitNew() { UserControl_InitProperties(); }
    void Load(const PropertyBag& bag) { UserControl_ReadProperties(bag); }
    void Save(PropertyBag& bag) { UserControl_WriteProperties(bag); }

    Surface& surface() { return m_surface; }
    const Surface& surface() const { return m_surface; }

    // Geometry in twips, as windows place their controls: the control's own, unzoomed.
    void Move(double left, double top, double width, double height);
    double Width() const;
    double Height() const;
    void setWidth(double twips);
    void setHeight(double twips);

    // Drawn zoom times its own size, as on a screen of zoom times the density: the control
    // draws at its own size in its own pixels, which the surface holds at the finer
    // resolution, and the mouse is told in its own pixels. Its own size stays; the widget
    // grows around it, its corner where it was. 1 by default; zooms below 1 are not for it.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    // The size the control draws at, in its own pixels: the widget's, less the zoom.
    QSize unzoomedSize() const;

    // The container's side.
    QFont AmbientFont() const;
    bool AmbientUserMode() const { return m_userMode; }
    void setUserMode(bool running);
    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool on);
    // Whether the control takes the focus at all; off by default.
    void setCanGetFocus(bool on);
    QString ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);  // shown as plain text
    QString AccessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& keys);

    // True when the widget under the pointer is this control itself: a child widget on
    // top, or another window in front, counts as elsewhere.
    bool IsMouseOver() const;

signals:
    void propertyChanged(const QString& name);

protected:
    void PropertyChanged(const QString& name) { emit propertyChanged(name); }

    virtual void UserControl_Initialize() {}
    virtual void UserControl_InitProperties() {}
    virtual void UserControl_ReadProperties(const PropertyBag&) {}
    virtual void UserControl_WriteProperties(PropertyBag&) {}
    virtual void UserControl_Show() {}
    virtual void UserControl_Resize() {}
    virtual void UserControl_MouseDown(short&, short&, float&, float&) {}
    virtual void UserControl_MouseMove(short&, short&, float&, float&) {}
    virtual void UserControl_MouseUp(short&, short&, float&, float&) {}
    virtual void UserControl_Click() {}
    virtual void UserControl_DblClick() {}
    virtual void UserControl_KeyUp(short&, short&) {}
    virtual void UserControl_AccessKeyPress(short&) {}
    virtual void UserControl_EnterFocus() {}
    virtual void UserControl_ExitFocus() {}
    virtual void tmrMouseEnter_Timer() {}

    QTimer tmrMouseEnter;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    // Device pixels of the surface per pixel of the control's own.
    qreal surfaceRatio() const { return devicePixelRatioF() * m_zoom; }
    void fitSurface();
    // Where the mouse is, in the control's own pixels.
    float ownX(const QMouseEvent* e) const;
    float ownY(const QMouseEvent* e) const;

    Surface m_surface;
    qreal m_zoom = 1;
    bool m_userMode = true;
    bool m_tabStop = true;
    bool m_canGetFocus = false;
    bool m_inDoubleClick = false;
    QString m_toolTip;
    QString m_accessKeys;
    QList<QShortcut*> m_shortcuts;
};

}  // namespace forms
