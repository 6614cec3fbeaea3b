#pragma once

#include "controls/button/gxButton.h"

#include <QImage>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <initializer_list>
#include <utility>

// A stored definition holding exactly the given keys.
forms::PropertyBag storedForm(std::initializer_list<std::pair<const char*, QVariant>> keys);

// A window with one button loaded from a stored definition and shown, as the program's
// windows build theirs. The window sits at a known place so that the pointer can be put
// over the button or away from it.
struct Container {
    bool userMode = true;
    bool tabStop = true;
};

class ButtonHost {
public:
    explicit ButtonHost(const forms::PropertyBag& form, QSize pixels = {40, 24},
                        Container container = Container());

    gxButton& button() { return *m_button; }
    QWidget& window() { return m_window; }
    const QImage& image() const { return m_button->surface().image(); }
    QRgb at(int x, int y) const { return image().pixel(x, y); }
    int R() const { return image().width() - 1; }
    int B() const { return image().height() - 1; }

    // Puts the real pointer over the button's middle, or well away from the window.
    void pointerOver();
    void pointerAway();

private:
    QWidget m_window;
    gxButton* m_button;
};

QRgb rgbOf(forms::Color colour);

// The pixels of the image whose colour is exactly the given one.
QList<QPoint> pixelsOf(const QImage& image, QRgb colour);
