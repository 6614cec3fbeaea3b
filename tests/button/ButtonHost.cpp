/*
 * Builds the window that hosts one owner-drawn button for the button tests, and provides the pixel
 * helpers they share. The constructor first moves the real pointer away. It then makes the window
 * 40 pixels larger than the button, loads the stored definition, applies the container flags,
 * places the button, shows the window and waits for it to be exposed. storedForm, rgbOf and
 * pixelsOf are free helpers over definitions and surface images.
 */
#include "ButtonHost.h"

#include <QCursor>
#include <QTest>

forms::PropertyBag storedForm(std::initializer_list<std::pair<const char*, QVariant>> keys) {
    forms::PropertyBag bag;
    for (const auto& [name, value] : keys) bag.WriteProperty(name, value);
    return bag;
}

ButtonHost::ButtonHost(const forms::PropertyBag& form, QSize pixels, Container container) {
    // A move to where the pointer already is tells nobody anything.
    pointerAway();
    m_window.setGeometry(100, 100, pixels.width() + 40, pixels.height() + 40);
    m_button = new gxButton(&m_window);
    m_button->Load(form);
    m_button->setUserMode(container.userMode);
    m_button->setTabStop(container.tabStop);
    // The size goes in at 15 per pixel, so the default 40 × 24 becomes 600 × 360.
    m_button->Move(150, 150, pixels.width() * 15.0, pixels.height() * 15.0);
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window)) qWarning("button window not exposed");
}

void ButtonHost::pointerOver() {
    QCursor::setPos(m_button->mapToGlobal(m_button->rect().center()));
}

void ButtonHost::pointerAway() {
    QCursor::setPos(m_window.geometry().bottomRight() + QPoint(200, 200));
}

QRgb rgbOf(forms::Color colour) {
    return forms::toQColor(colour).rgb();
}

QList<QPoint> pixelsOf(const QImage& image, QRgb colour) {
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) found << QPoint(x, y);
    return found;
}
