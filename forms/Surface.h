#pragma once

#include "forms/Color.h"
#include "forms/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace forms {

// The persistent drawing surface of a custom control: what is drawn stays until the
// next clear, and the widget only ever blits it. Coordinates are logical pixels; on a
// high-density screen the image holds device pixels, so text and pictures are drawn at
// the screen's resolution while a one-pixel line stays one logical pixel wide.
//
// The raster conventions the controls were drawn for, which QPainter does not give by
// itself: a line covers its first point and not its last; a box outline and a filled box
// cover both corners; print draws glyphs only, its position being the text's top-left.
// Line, box and point leave the current position at their last corner, as print leaves
// it at the start of the next line.
class Surface {
public:
    Surface();

    // Keeps what is drawn; new area gets the background colour. The ratio is device
    // pixels per logical pixel.
    void resize(int width, int height, qreal devicePixelRatio = 1);
    int width() const { return m_width; }
    int height() const { return m_height; }
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }
    double ScaleWidth() const { return m_width; }
    double ScaleHeight() const { return m_height; }
    // In device pixels.
    const QImage& image() const { return m_image; }

    Color BackColor() const { return m_backColor; }
    void setBackColor(Color c) { m_backColor = c; }
    // The drawing colour: lines without a colour of their own, and printed text.
    Color ForeColor() const { return m_foreColor; }
    void setForeColor(Color c) { m_foreColor = c; }

    // A reference, so that changing an attribute of the font changes the surface's font.
    QFont& Font() { return m_font; }
    const QFont& Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }

    // The background picture stays under all drawing and survives a clear.
    const Picture& BackPicture() const { return m_picture; }
    void setBackPicture(const Picture& picture) { m_picture = picture; }

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    // Fills with the background colour, draws the background picture, resets the position.
    void Cls();
    void Line(int x1, int y1, int x2, int y2);
    void Line(int x1, int y1, int x2, int y2, Color c);
    void Box(int x1, int y1, int x2, int y2, Color c);
    // The raised and sunken rings of both controls: a box in the frame colour, then its
    // bottom edge from startX rightwards and its right edge from the bottom up to, not
    // including, row endY drawn over in the shade colour.
    void ShadedBox(int left, int top, int right, int bottom, Color frame, Color shade, int startX,
                   int endY);
    void FilledBox(int x1, int y1, int x2, int y2, Color c);
    void PSet(int x, int y, Color c);
    // At its own size, or scaled to the given size; clipped to the surface.
    void PaintPicture(const Picture& picture, double x, double y);
    void PaintPicture(const Picture& picture, double x, double y, double width, double height);

    // Measured on the whole string (never a sum of characters), in the surface's font.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    void Print(const QString& text);

    // The fixed resolution fonts are sized for, so points map to the same pixels anywhere.
    static constexpr int DotsPerInch = 96;

private:
    void set(int x, int y, const QColor& c);
    void straightLine(int x1, int y1, int x2, int y2, QRgb colour);
    // Fills the device pixels under the logical pixels left..right, top..bottom (inclusive),
    // clipped to the surface.
    void fillPixels(int left, int top, int right, int bottom, QRgb colour);

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    Color m_backColor = ButtonFace;
    Color m_foreColor = Black;
    QFont m_font;
    Picture m_picture;
    double m_x = 0;
    double m_y = 0;
};

}  // namespace forms
