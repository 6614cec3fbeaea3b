#pragma once

#include <QImage>

// How many 2 x 2 blocks of pixels are not of one colour: a picture blown up to twice its size
// has none, one drawn at that size has its fine detail.
inline int detailedBlocks(const QImage& image) {
    int n = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            n += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) ||
                 p != image.pixel(x + 1, y + 1);
        }
    return n;
}
