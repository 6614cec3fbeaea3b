/*
 * Keeps a control's drawing in a QImage of device pixels, addressed in logical pixels. Lines,
 * boxes and points all end in fillPixels, which clips to the logical size and fills each logical
 * pixel's whole device block straight into the scan lines. Pictures and text go through QPainter
 * at the device resolution. Cls and the new area of resize take the background colour, and lines,
 * boxes, points and print each move the position that Print starts from.
 */
#include "forms/Surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// Fonts are sized for 96 dpi: 96 / 0.0254 is 3779.5, which rounds to 3780 dots per metre.
constexpr int DotsPerMeter = int(Surface::DotsPerInch / 0.0254 + 0.5);

// Device pixels from logical pixel x up to, not including, x + 1.
int device(int x, qreal ratio) {
    // Flooring both edges means neighbouring logical pixels share no device pixel and skip none:
    // at ratio 1.5, pixel 0 covers device pixel 0 and pixel 1 covers 1 and 2.
    return int(std::floor(x * ratio));
}

QImage blankImage(int width, int height, qreal ratio) {
    // Negative sizes become 0, and the 32-bit format is what lets fillPixels write scan lines as
    // QRgb.
    QImage image(device(std::max(width, 0), ratio), device(std::max(height, 0), ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Fonts are sized in logical pixels; the painter scales them to the device.
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QStringList linesOf(const QString& text) {
    QString t = text;
    // CR LF is replaced first so it counts as one break, not two; an empty string still yields one
    // empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

}  // namespace

Surface::Surface() : m_image(blankImage(0, 0, 1)) {}

void Surface::resize(int width, int height, qreal devicePixelRatio) {
    if (width == m_width && height == m_height && devicePixelRatio == m_image.devicePixelRatio())
        return;
    QImage next = blankImage(width, height, devicePixelRatio);
    next.fill(toQColor(m_backColor));
    {
        QPainter p(&next);
        // The old drawing is painted at the top-left over the background fill, so it keeps its
        // place.
        p.drawImage(0, 0, m_image);
    }
    // Taken over once the painter is done: an image still being painted is copied whole.
    m_image = std::move(next);
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
}

void Surface::Cls() {
    m_image.fill(toQColor(m_backColor));
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    m_x = m_y = 0;
}

void Surface::set(int x, int y, const QColor& c) {
    fillPixels(x, y, x, y, c.rgb());
}

void Surface::fillPixels(int left, int top, int right, int bottom, QRgb colour) {
    left = std::max(left, 0), top = std::max(top, 0);
    // Clipping in logical pixels keeps every scan line and column inside the image; a rectangle
    // wholly outside ends up empty and returns.
    right = std::min(right, m_width - 1), bottom = std::min(bottom, m_height - 1);
    if (left > right || top > bottom) return;
    const qreal ratio = m_image.devicePixelRatio();
    // These are the exclusive device edges of the pixel after the last one: at ratio 2, logical
    // 0..1 fills device columns 0 to 3.
    const int x0 = device(left, ratio), x1 = device(right + 1, ratio);
    const int y1 = device(bottom + 1, ratio);
    for (int y = device(top, ratio); y < y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(row + x0, row + x1, colour);
    }
}

void Surface::Line(int x1, int y1, int x2, int y2) {
    Line(x1, y1, x2, y2, m_foreColor);
}

void Surface::Line(int x1, int y1, int x2, int y2, Color c) {
    const QColor colour = toQColor(c);
    if (x1 == x2 || y1 == y2) {
        // A row or a column (the gradient draws one per pixel): straight into the
        // scan lines, the same pixels Bresenham gives.
        straightLine(x1, y1, x2, y2, colour.rgb());
        m_x = x2;
        m_y = y2;
        return;
    }
    // Bresenham, stopping one step short of the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        set(x, y, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    m_x = x2;
    m_y = y2;
}

void Surface::straightLine(int x1, int y1, int x2, int y2, QRgb colour) {
    // The pixels from the first point up to, not including, the last.
    const auto span = [](int from, int to) {
        // A descending run is mirrored: from 5 to 2 covers 3..5 and leaves out 2.
        return from < to ? std::pair{from, to - 1} : std::pair{to + 1, from};
    };
    if (y1 == y2) {
        if (x1 == x2) return;
        const auto [a, b] = span(x1, x2);
        fillPixels(a, y1, b, y1, colour);
        return;
    }
    const auto [a, b] = span(y1, y2);
    fillPixels(x1, a, x1, b, colour);
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c) {
    const QRgb colour = toQColor(c).rgb();
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    // Four one-pixel-wide fills over the normalised corners; a box whose corners are the same
    // point fills one pixel.
    fillPixels(l, t, r, t, colour);
    fillPixels(l, b, r, b, colour);
    fillPixels(l, t, l, b, colour);
    fillPixels(r, t, r, b, colour);
    m_x = x2;
    m_y = y2;
}

void Surface::ShadedBox(int left, int top, int right, int bottom, Color frame, Color shade,
                        int startX, int endY) {
    // The frame goes first so the shade overwrites it; the first shade line leaves out the
    // bottom-right corner, which the second covers unless endY equals bottom.
    Box(left, top, right, bottom, frame);
    Line(startX, bottom, right, bottom, shade);
    Line(right, bottom, right, endY, shade);
}

void Surface::FilledBox(int x1, int y1, int x2, int y2, Color c) {
    fillPixels(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
               toQColor(c).rgb());
    m_x = x2;
    m_y = y2;
}

void Surface::PSet(int x, int y, Color c) {
    set(x, y, toQColor(c));
    m_x = x;
    m_y = y;
}

void Surface::PaintPicture(const Picture& picture, double x, double y) {
    if (picture.isNull()) return;
    QPainter p(&m_image);
    p.drawImage(QPointF(x, y), picture);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double width,
                           double height) {
    if (picture.isNull() || width <= 0 || height <= 0) return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, y, width, height), picture);
}

double Surface::TextWidth(const QString& text) const {
    // Measured for the image, so the font's points convert at its 96 dpi.
    const QFontMetricsF fm(m_font, &m_image);
    double widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetricsF fm(m_font, &m_image);
    // Each line adds one font height, so "a\n" measures as two lines.
    return fm.height() * linesOf(text).size();
}

void Surface::Print(const QString& text) {
    const QFontMetricsF fm(m_font, &m_image);
    QPainter p(&m_image);
    p.setFont(m_font);
    p.setPen(toQColor(m_foreColor));
    for (const QString& line : linesOf(text)) {
        // The baseline is one ascent below the position, so the position is the text's top.
        p.drawText(QPointF(m_x, m_y + fm.ascent()), line);
        m_y += fm.height();
    }
    m_x = 0;
}

}  // namespace forms
