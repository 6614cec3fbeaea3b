/*
 * Implements the recorders and the program-folder helpers declared in TestSupport.h. Each recorder
 * sets a hook while it lives and clears it in its destructor: CueRecorder on the global player,
 * MessageRecorder on the message presenter. The fixture functions write or remove Timer.ini and
 * the cues in mGlobal::ProgramFolder().
 */
#include "TestSupport.h"

#include "global/mGlobal.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

CueRecorder::CueRecorder() {
    // Only the file name is kept, so tests compare names like "tick.wav" whatever the folder.
    mGlobal::Player.setRecorder(
        [this](const QString& path) { names << QFileInfo(path).fileName(); });
}

CueRecorder::~CueRecorder() {
    mGlobal::Player.setRecorder({});
}

MessageRecorder::MessageRecorder() {
    forms::setMessagePresenter([this](const forms::Message& m) { shown << m; });
}

MessageRecorder::~MessageRecorder() {
    forms::setMessagePresenter({});
}

namespace fixture {

QString programFile(const QString& name) {
    return mGlobal::ProgramFolder() + '/' + name;
}

// The RIFF size is 36 + 8: 4 for "WAVE", 24 for the format chunk and 8 for the data header, plus
// the sample bytes. The byte rate is 8000 × 2 = 16000 and the block align is 2.
void writeCue(const QString& name) {
    // 16-bit mono PCM at 8 kHz, four samples of silence.
    const QByteArray samples(8, '\0');
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());

    QFile file(programFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wave);
}

void writeSettings(const QByteArray& text) {
    QFile file(programFile("Timer.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void removeProgramFiles() {
    const QString settings = programFile("Timer.ini");
    // Timer.ini may have been made a folder, which QFile::remove alone would not remove.
    if (QFileInfo(settings).isDir())
        QDir(settings).removeRecursively();
    else
        QFile::remove(settings);
    for (const QString& cue : AllCues) QFile::remove(programFile(cue));
}

}  // namespace fixture
