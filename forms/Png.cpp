/*
 * Reads PNGs through a reader fixed to that one format. The result is wrapped in an icon engine
 * that draws or scales its single pixmap on request and never enlarges it.
 */
#include "forms/Png.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace forms {

QImage readPng(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a null image, as does a read that fails.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, QByteArrayLiteral("png"));
    // With detection on, a named format is still offered to every plugin first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

class PictureIcon : public QIconEngine {
public:
    explicit PictureIcon(QPixmap picture) : m_picture(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, m_picture);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The stored pixmap is returned as is when there is none or when the size matches.
        // Otherwise a smooth scaled copy is made on every call: asking 16x16 of a 32x32 picture
        // gives 16x16, and asking 64x64 gives 32x32.
        if (m_picture.isNull() || size == m_picture.size()) return m_picture;
        return m_picture.scaled(m_picture.size().boundedTo(size), Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Agrees with pixmap(): a 48x48 picture asked for at 16x32 reports 16x16.
        return m_picture.size().scaled(size.boundedTo(m_picture.size()), Qt::KeepAspectRatio);
    }
    // Only the one native size is reported, whatever the mode or state.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_picture.size()}; }
    QIconEngine* clone() const override { return new PictureIcon(m_picture); }

private:
    QPixmap m_picture;
};

}  // namespace

QIcon pngIcon(const QString& path) {
    // A missing file leaves a null pixmap inside the engine, which pixmap() hands back unchanged.
    return QIcon(new PictureIcon(QPixmap::fromImage(readPng(path))));
}

}  // namespace forms
