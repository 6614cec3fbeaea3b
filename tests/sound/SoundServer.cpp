#include "SoundServer.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 16000;
constexpr int kFrame = kRate / 100;  // 10 ms
constexpr int kGap = 20;             // 200 ms
constexpr double kLoud = 800;        // RMS; cues are at half of full scale

bool loud(const qint16* data, int frame) {
    double sum = 0;
    for (int i = frame * kFrame; i < (frame + 1) * kFrame; ++i) sum += double(data[i]) * data[i];
    return std::sqrt(sum / kFrame) > kLoud;
}

// Zero crossings tell the pitch of these pure tones: 1000 Hz beeps, a 2000 Hz tick,
// 440-880 Hz sweeps of a third of a second and an alarm of 660 and 880 Hz lasting
// seconds. The pitch in each half of the burst tells a rising sweep from a falling one.
QString name(const qint16* data, const QList<int>& lit) {
    const auto pitch = [&](int from, int to) {
        int crossings = 0;
        for (int k = from; k < to; ++k)
            for (int i = lit[k] * kFrame + 1; i < (lit[k] + 1) * kFrame; ++i)
                crossings += (data[i - 1] < 0) != (data[i] < 0) ? 1 : 0;
        return crossings * kRate / (2.0 * kFrame * std::max(1, to - from));
    };
    const double seconds = (lit.last() - lit.first() + 1) / 100.0;
    const double hz = pitch(0, int(lit.size()));
    const double firstHalf = pitch(0, int(lit.size()) / 2);
    const double secondHalf = pitch(int(lit.size()) / 2, int(lit.size()));
    // The tick fades within two frames, one of which may be half silence before it: its
    // pitch can read well below its 2000 Hz, yet stays far above the beeps'.
    if (hz > 1300 && seconds < 0.15) return "tick";
    if (hz > 900 && hz < 1100 && seconds < 0.6) return "beeps";
    if (hz > 550 && hz < 950 && seconds > 1.5) return "alarm";
    if (hz > 400 && hz < 900 && seconds < 0.6) return firstHalf < secondHalf ? "rising" : "falling";
    return QString("other (%1 Hz, %2 s)").arg(qRound(hz)).arg(seconds);
}

}  // namespace

bool SoundServer::start(const QString& folder) {
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("pactl").isEmpty() ||
        QStandardPaths::findExecutable("pacat").isEmpty())
        return false;
    const QDir dir(folder);
    for (const char* sub : {"home", "runtime"})
        if (!dir.mkpath(sub)) return false;
    QFile::setPermissions(dir.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = dir.filePath("runtime/native");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("home/.config"));
    env.insert("PULSE_RUNTIME_PATH", dir.filePath("runtime"));
    // Without a display or a session bus it looks for neither.
    env.remove("DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // As root it must be told that this is a user's server, not the system's.
    m_server.start(
        "pulseaudio",
        {"--system=false", "--daemonize=false", "-n", "--exit-idle-time=-1", "--use-pid-file=false",
         "--realtime=false", "--high-priority=false", "--log-target=stderr", "--log-level=error",
         "--load=module-null-sink sink_name=null norewinds=1",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!m_server.waitForStarted()) return false;

    // The program, pactl and pacat find it through these; the cookie stays here too.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("PULSE_COOKIE", dir.filePath("cookie").toLocal8Bit());
    const bool up = QTest::qWaitFor(
        [&] {
            if (m_server.state() != QProcess::Running) return true;
            QProcess info;
            info.start("pactl", {"info"});
            return info.waitForFinished(5000) && info.exitCode() == 0;
        },
        20000);
    if (!up || m_server.state() != QProcess::Running) {
        stop();
        return false;
    }
    return true;
}

void SoundServer::stop() {
    stopRecording();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) m_server.kill();
        m_server.waitForFinished();
    }
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

bool SoundServer::startRecording() {
    m_samples.clear();
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput,
                     [this] { m_samples += m_recorder.readAllStandardOutput(); });
    m_recorder.start(
        "pacat", {"--record", "--device=null.monitor", "--raw", "--format=s16le", "--channels=1",
                  "--rate=" + QString::number(kRate), "--latency-msec=10"});
    if (!m_recorder.waitForStarted()) return false;
    // The recording has begun once the sink's silence comes in.
    return QTest::qWaitFor([&] { return m_samples.size() >= kRate / 10; }, 10000);
}

void SoundServer::stopRecording() {
    if (m_recorder.state() == QProcess::NotRunning) return;
    m_recorder.terminate();
    if (!m_recorder.waitForFinished(5000)) m_recorder.kill();
    m_recorder.waitForFinished();
    m_recorder.disconnect();
}

QStringList SoundServer::heard() const {
    const auto* data = reinterpret_cast<const qint16*>(m_samples.constData());
    const int frames = int(m_samples.size() / 2) / kFrame;
    QStringList cues;
    int frame = 0;
    while (frame < frames) {
        if (!loud(data, frame)) {
            ++frame;
            continue;
        }
        // A burst runs on over gaps shorter than kGap frames: the warning's two beeps make
        // one cue, cues a second apart do not.
        QList<int> lit;
        int quiet = 0;
        for (; frame < frames && quiet < kGap; ++frame) {
            if (loud(data, frame)) {
                lit << frame;
                quiet = 0;
            } else {
                ++quiet;
            }
        }
        cues << name(data, lit);
    }
    return cues;
}
