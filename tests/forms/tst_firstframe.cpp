// Work put off until a window's first frame: it waits for the first paint, the window's own
// or its children's, runs once and in the order given, and runs all the same for a window
// that never paints.
#include "forms/FirstFrame.h"

#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace {

class Painted : public QWidget {
public:
    QStringList* log = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        *log << "paint";
        QPainter(this).fillRect(rect(), Qt::black);
    }
};

}  // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT

private slots:
    void runsAfterTheFirstPaintInOrder() {
        QStringList log;
        Painted window;
        window.log = &log;
        window.resize(40, 20);
        forms::afterFirstFrame(window, [&] { log << "first"; });
        forms::afterFirstFrame(window, [&] { log << "second"; });
        QCoreApplication::processEvents();
        QVERIFY(log.isEmpty());
        window.show();
        QTRY_COMPARE(log.mid(log.indexOf("first")), QStringList({"first", "second"}));
        QCOMPARE(log.first(), QString("paint"));
        // Later paints run nothing again.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(log.count("first"), 1);
        QCOMPARE(log.count("second"), 1);
    }

    // Opaque children leave the window itself nothing to paint: theirs is its first frame.
    void runsAfterTheFirstPaintOfAWindowItsChildrenCover() {
        QStringList log;
        QWidget window;
        window.resize(40, 20);
        Painted cover;
        cover.log = &log;
        cover.setParent(&window);
        cover.setAttribute(Qt::WA_OpaquePaintEvent);
        cover.setGeometry(window.rect());
        forms::afterFirstFrame(window, [&] { log << "first"; });
        window.show();
        QTRY_VERIFY(log.contains("paint"));
        QCoreApplication::processEvents();
        QCOMPARE(log, QStringList({"paint", "first"}));
    }

    void runsForAWindowThatNeverPaints() {
        QWidget hidden;
        bool ran = false;
        forms::afterFirstFrame(hidden, [&] { ran = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ran, forms::LatestFirstFrameMs * 5);
    }
};

QObject* newTestFirstFrame() {
    return new TestFirstFrame;
}

#include "tst_firstframe.moc"
