#include "forms/CustomControl.h"

#include "forms/Units.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace forms {

namespace {

short buttonBits(Qt::MouseButtons buttons) {
    short bits = 0;
    if (buttons & Qt::LeftButton) bits |= CustomControl::LeftButton;
    if (buttons & Qt::RightButton) bits |= CustomControl::RightButton;
    if (buttons & Qt::MiddleButton) bits |= CustomControl::MiddleButton;
    return bits;
}

short shiftBits(Qt::KeyboardModifiers modifiers) {
    short bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= CustomControl::ShiftMask;
    if (modifiers & Qt::ControlModifier) bits |= CustomControl::CtrlMask;
    if (modifiers & Qt::AltModifier) bits |= CustomControl::AltMask;
    return bits;
}

// The old virtual-key codes for the keys a control can tell apart.
short keyCode(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Space:
            return 32;
        default:
            return key >= 0x20 && key < 0x80 ? short(key) : 0;
    }
}

bool isWindowSwitch(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

}  // namespace

CustomControl::CustomControl(QWidget* parent, int widthTwips, int heightTwips) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    tmrMouseEnter.setInterval(50);
    connect(&tmrMouseEnter, &QTimer::timeout, this, [this] { tmrMouseEnter_Timer(); });
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    m_surface.resize(width(), height(), devicePixelRatioF());
}

void CustomControl::Move(double left, double top, double width, double height) {
    setGeometry(zoomed(twipsToPixels(left, top, width, height), m_zoom));
}

double CustomControl::Width() const {
    return pixelsToTwips(unzoomedSize().width());
}
double CustomControl::Height() const {
    return pixelsToTwips(unzoomedSize().height());
}
void CustomControl::setWidth(double twips) {
    resize(zoomedLength(twipsToPixels(twips), m_zoom), height());
}
void CustomControl::setHeight(double twips) {
    resize(width(), zoomedLength(twipsToPixels(twips), m_zoom));
}

void CustomControl::setZoom(qreal zoom) {
    if (!(zoom > 0) || zoom == m_zoom) return;
    const QSize own = unzoomedSize();
    m_zoom = zoom;
    resize(zoomed(own, zoom));
    // A hidden widget hears of its new size only when shown, and a size that came out the
    // same is not told at all.
    fitSurface();
}

QSize CustomControl::unzoomedSize() const {
    return {unzoomedLength(width(), m_zoom), unzoomedLength(height(), m_zoom)};
}

void CustomControl::fitSurface() {
    const QSize own = unzoomedSize();
    if (m_surface.width() == own.width() && m_surface.height() == own.height() &&
        m_surface.devicePixelRatio() == surfaceRatio())
        return;
    m_surface.resize(own.width(), own.height(), surfaceRatio());
    UserControl_Resize();
}

QFont CustomControl::AmbientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void CustomControl::setUserMode(bool running) {
    m_userMode = running;
}

void CustomControl::setCanGetFocus(bool on) {
    m_canGetFocus = on;
    setTabStop(m_tabStop);
}

void CustomControl::setTabStop(bool on) {
    m_tabStop = on;
    if (m_canGetFocus)
        setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    else
        setFocusPolicy(Qt::NoFocus);
}

void CustomControl::setToolTipText(const QString& text) {
    m_toolTip = text;
    // Escaped so that text from a settings file is never taken as markup.
    setToolTip(text.isEmpty()
                   ? QString()
                   : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()));
}

void CustomControl::setAccessKeys(const QString& keys) {
    m_accessKeys = keys;
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    for (const QChar ch : keys) {
        const auto key = Qt::Key(ch.toUpper().unicode());
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, ch] {
            // As a click would, the key takes the focus first, so the control that had it
            // hears that it lost it before the control acts.
            if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::ShortcutFocusReason);
            short ascii = short(ch.unicode());
            UserControl_AccessKeyPress(ascii);
        });
        m_shortcuts << shortcut;
    }
}

bool CustomControl::IsMouseOver() const {
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void CustomControl::paintEvent(QPaintEvent*) {
    // A window moved to a screen of another density draws itself again at that density
    // before it is shown there.
    fitSurface();
    // The image holds the widget's device pixels one for one, whatever the zoom: drawn at
    // its device size, never scaled. What it does not reach (a size that is no whole number
    // of device pixels) gets the background colour, as the widget paints every pixel itself.
    const QImage& image = m_surface.image();
    const qreal ratio = devicePixelRatioF();
    const QRectF drawn(0, 0, image.width() / ratio, image.height() / ratio);
    QPainter p(this);
    p.drawImage(drawn, image, QRectF(image.rect()));
    const QColor back = toQColor(m_surface.BackColor());
    if (drawn.width() < width())
        p.fillRect(QRectF(drawn.width(), 0, width() - drawn.width(), height()), back);
    if (drawn.height() < height())
        p.fillRect(QRectF(0, drawn.height(), drawn.width(), height() - drawn.height()), back);
}

void CustomControl::resizeEvent(QResizeEvent*) {
    const QSize own = unzoomedSize();
    m_surface.resize(own.width(), own.height(), surfaceRatio());
    UserControl_Resize();
}

void CustomControl::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) UserControl_Show();
}

float CustomControl::ownX(const QMouseEvent* e) const {
    return float(e->position().x() / m_zoom);
}
float CustomControl::ownY(const QMouseEvent* e) const {
    return float(e->position().y() / m_zoom);
}

void CustomControl::mousePressEvent(QMouseEvent* e) {
    m_inDoubleClick = false;
    short button = buttonBits(e->button()), shift = shiftBits(e->modifiers());
    float x = ownX(e), y = ownY(e);
    UserControl_MouseDown(button, shift, x, y);
}

void CustomControl::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is told as a double click alone, after the
    // first click; its release follows as a mouse up without a click.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_inDoubleClick = true;
    UserControl_DblClick();
}

void CustomControl::mouseMoveEvent(QMouseEvent* e) {
    short button = buttonBits(e->buttons()), shift = shiftBits(e->modifiers());
    float x = ownX(e), y = ownY(e);
    UserControl_MouseMove(button, shift, x, y);
}

void CustomControl::mouseReleaseEvent(QMouseEvent* e) {
    short button = buttonBits(e->button()), shift = shiftBits(e->modifiers());
    float x = ownX(e), y = ownY(e);
    const bool click = e->button() == Qt::LeftButton && !m_inDoubleClick &&
                       rect().contains(e->position().toPoint());
    m_inDoubleClick = false;
    UserControl_MouseUp(button, shift, x, y);
    if (click) UserControl_Click();
}

void CustomControl::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    short code = keyCode(e->key()), shift = shiftBits(e->modifiers());
    UserControl_KeyUp(code, shift);
}

void CustomControl::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (!isWindowSwitch(e)) UserControl_EnterFocus();
}

void CustomControl::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (!isWindowSwitch(e)) UserControl_ExitFocus();
}

}  // namespace forms
