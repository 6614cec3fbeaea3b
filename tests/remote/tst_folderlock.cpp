// The folder's lock, taken at once or on a thread of its own while the window is made: either
// way this invocation holds it until it ends, and another in the folder is refused.
#include "global/mGlobal.h"
#include "remote/FolderLock.h"

#include <QFile>
#include <QTest>

class FolderLockTest : public QObject {
    Q_OBJECT

private slots:
    void heldUntilItsEnd_data() {
        QTest::addColumn<bool>("meanwhile");
        QTest::newRow("taken at once") << false;
        QTest::newRow("taken meanwhile") << true;
    }

    void heldUntilItsEnd() {
        QFETCH(bool, meanwhile);
        const QString file = mGlobal::SettingsFolder() + QStringLiteral("/Timer.lock");
        QVERIFY(!mGlobal::SettingsPath().isEmpty());
        {
            remote::FolderLock lock;
            if (meanwhile) {
                lock.takeMeanwhile();
                // Asked before take(), it waits for the thread's answer.
                QVERIFY(lock.held());
                QVERIFY(lock.take());
            } else {
                QVERIFY(lock.take());
                QVERIFY(lock.held());
            }
            QVERIFY(lock.take());  // again: the same answer, not a second try
            QVERIFY(QFile::exists(file));

            remote::FolderLock another;
            another.takeMeanwhile();
            QVERIFY(!another.take());
            QVERIFY(!another.held());
        }
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(FolderLockTest)
#include "tst_folderlock.moc"
