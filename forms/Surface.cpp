#include "forms/Surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

constexpr int DotsPerMeter = int(Surface::DotsPerInch / 0.0254 + 0.5);

QImage blankImage(int width, int height) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QStringList linesOf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

}  // namespace

Surface::Surface() : m_image(blankImage(0, 0)) {}

void Surface::resize(int width, int height) {
    if (width == m_image.width() && height == m_image.height()) return;
    QImage next = blankImage(width, height);
    next.fill(toQColor(m_backColor));
    QPainter p(&next);
    p.drawImage(0, 0, m_image);
    m_image = next;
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
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        m_image.setPixel(x, y, c.rgb());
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
        return from < to ? std::pair{from, to - 1} : std::pair{to + 1, from};
    };
    if (y1 == y2) {
        if (x1 == x2 || y1 < 0 || y1 >= m_image.height()) return;
        const auto [a, b] = span(x1, x2);
        const int l = std::max(a, 0), r = std::min(b, m_image.width() - 1);
        if (l > r) return;
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y1));
        std::fill(row + l, row + r + 1, colour);
        return;
    }
    if (x1 < 0 || x1 >= m_image.width()) return;
    const auto [a, b] = span(y1, y2);
    const int t = std::max(a, 0), bottom = std::min(b, m_image.height() - 1);
    for (int y = t; y <= bottom; ++y) reinterpret_cast<QRgb*>(m_image.scanLine(y))[x1] = colour;
}

void Surface::Box(int x1, int y1, int x2, int y2, Color c) {
    const QColor colour = toQColor(c);
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    for (int x = std::max(l, 0); x <= std::min(r, m_image.width() - 1); ++x) {
        set(x, t, colour);
        set(x, b, colour);
    }
    for (int y = std::max(t, 0); y <= std::min(b, m_image.height() - 1); ++y) {
        set(l, y, colour);
        set(r, y, colour);
    }
    m_x = x2;
    m_y = y2;
}

void Surface::ShadedBox(int left, int top, int right, int bottom, Color frame, Color shade,
                        int startX, int endY) {
    Box(left, top, right, bottom, frame);
    Line(startX, bottom, right, bottom, shade);
    Line(right, bottom, right, endY, shade);
}

void Surface::FilledBox(int x1, int y1, int x2, int y2, Color c) {
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2), std::max(y1, y2)));  // inclusive corners
    const QRect clipped = box & m_image.rect();
    if (!clipped.isEmpty()) {
        QPainter p(&m_image);
        p.fillRect(clipped, toQColor(c));
    }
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
    const QFontMetricsF fm(m_font, &m_image);
    double widest = 0;
    for (const QString& line : linesOf(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

double Surface::TextHeight(const QString& text) const {
    const QFontMetricsF fm(m_font, &m_image);
    return fm.height() * linesOf(text).size();
}

void Surface::Print(const QString& text) {
    const QFontMetricsF fm(m_font, &m_image);
    QPainter p(&m_image);
    p.setFont(m_font);
    p.setPen(toQColor(m_foreColor));
    for (const QString& line : linesOf(text)) {
        p.drawText(QPointF(m_x, m_y + fm.ascent()), line);
        m_y += fm.height();
    }
    m_x = 0;
}

}  // namespace forms
