// Work put off until the user first acts on a window: not at show or paint, before the first
// press is handled, and once.
#include "forms/FirstTouch.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

class TestFirstTouch : public QObject {
    Q_OBJECT

private slots:
    void runsAheadOfTheFirstPress_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse button") << false;
        QTest::newRow("key") << true;
    }
    // The click on the other window checks that input to a different window does not count. The
    // first press on the button logs "touched" ahead of "pressed"; the second adds only "pressed".
    void runsAheadOfTheFirstPress() {
        QFETCH(bool, byKey);
        QStringList log;
        QWidget window;
        auto* button = new QPushButton("GO!", &window);
        connect(button, &QPushButton::pressed, [&] { log << "pressed"; });
        forms::afterFirstTouch(window, [&] { log << "touched"; });
        QWidget other;
        other.show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(&other, Qt::LeftButton);
        QVERIFY(log.isEmpty());

        // By key, the button is focused and Space is pressed; otherwise it is clicked with the
        // left button. The row decides which way.
        const auto press = [&] {
            if (byKey) {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        press();
        QCOMPARE(log, QStringList({"touched", "pressed"}));
        press();
        QCOMPARE(log, QStringList({"touched", "pressed", "pressed"}));
    }
};

// Factory that main passes to runTestClasses.
QObject* newTestFirstTouch() {
    return new TestFirstTouch;
}

#include "tst_firsttouch.moc"
