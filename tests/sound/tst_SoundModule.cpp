// The sound module as the program opens it: the audio libraries are mapped only once the
// back end is asked for, and then the device is known.
#include "forms/Module.h"
#include "global/mGlobal.h"
#include "sound/SoundServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks for the path fragment in the text of /proc/self/maps, which lists the files mapped into
// this process; false when that cannot be read.
bool mapped(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    SoundServer m_sound;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        if (!m_sound.start(m_dir.filePath("sound")))
            qWarning("No sound server could be started: the device is not looked for.");
    }
    void cleanupTestCase() { m_sound.stop(); }

    void openedOnlyWhenAsked() {
        // The leading slash makes the match begin at a file name, not in the middle of another
        // name.
        QVERIFY(!mapped("/libQt6Multimedia.so"));
        QVERIFY(!mapped("/libvandrelix-sound.so"));
        // The module folder is added before opening, so that the sound library can be found there.
        forms::addModuleFolder(QStringLiteral(MODULE_FOLDER));

        mGlobal::OpenSound();

        // An empty reason means the back end opened.
        QCOMPARE(mGlobal::Player.whyNoOutput(), QString());
        QVERIFY(mapped("/libvandrelix-sound.so"));
        QVERIFY(mapped("/libQt6Multimedia.so"));
        QVERIFY(mGlobal::State.HasSoundDevice.has_value());
        // Without a server, the test only checks that the device question was answered.
        if (!m_sound.running()) return;
        QCOMPARE(mGlobal::State.HasSoundDevice, std::optional<bool>(true));
        QString why;
        // Opens a further output through the module; on failure the reason is in why.
        const auto output = mGlobal::OpenSoundModule(&why);
        QVERIFY2(output, qPrintable(why));
        QVERIFY(!output->deviceDescription().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "tst_SoundModule.moc"
