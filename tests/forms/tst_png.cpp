// forms::readPng: the program's own pictures read without opening an image-format plugin.
#include "forms/Png.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The image-format plugins this process has mapped.
QStringList mappedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(unreadable)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
            if (!found.contains(path)) found << path;
        }
    return found;
}

// Four pixels of different colours, one half transparent, so a reading that loses colour,
// order or alpha shows.
QImage sample() {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 255));
    image.setPixel(0, 1, qRgba(0, 0, 255, 128));
    image.setPixel(1, 1, qRgba(255, 255, 255, 0));
    return image;
}

// The sample as a PNG file (8-bit RGBA), written out by hand: Qt's own writer would open the
// plugins before the reading is watched.
const QByteArray SamplePng(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00"
    "\x00\x72\xb6\x0d\x24\x00\x00\x00\x15IDAT\x78\xda\x63\xf8\xcf\xc0\xf0\x1f\x0c\x81\x74"
    "\xc3\xff\xff\xff\x19\x00\x46\x4e\x08\x79\x02\x79\x7e\x1d\x00\x00\x00\x00IEND\xae\x42"
    "\x60\x82",
    78);

}  // namespace

class PngTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

private slots:
    // First, while nothing else in the process has read an image.
    void opensNoImagePlugin() {
        QVERIFY(m_dir.isValid());
        QVERIFY(mappedImagePlugins().isEmpty());
        const QString path = write("picture.png", SamplePng);

        QVERIFY(!forms::readPng(path).isNull());
        QCOMPARE(mappedImagePlugins(), QStringList());

        // What the check guards against: Qt's own reading by path maps the plugins.
        if (QImageReader::supportedImageFormats().contains("gif") ||
            QImageReader::supportedImageFormats().contains("jpeg")) {
            QVERIFY(!QImage(path).isNull());
            QVERIFY(!mappedImagePlugins().isEmpty());
        }
    }

    void readsThePictureWhole() {
        const QImage read = forms::readPng(write("whole.png", SamplePng));
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), sample());
    }

    void nothingForWhatIsNoPng_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QByteArray bmp;
        QBuffer buffer(&bmp);
        QVERIFY(sample().save(&buffer, "BMP"));
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("another format named .png") << bmp;
        QTest::newRow("garbage") << QByteArray("no picture at all");
    }
    void nothingForWhatIsNoPng() {
        QFETCH(QByteArray, bytes);
        const QString name = QStringLiteral("%1.png").arg(QTest::currentDataTag());
        const QString path = bytes.isEmpty() ? m_dir.filePath(name) : write(name, bytes);
        QVERIFY(!path.isEmpty());
        QVERIFY(forms::readPng(path).isNull());
    }
};

QTEST_GUILESS_MAIN(PngTest)
#include "tst_png.moc"
