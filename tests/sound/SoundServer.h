#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A sound server of the test's own whose only output is a null sink, and a recording of
// all that reaches that sink. Start it before anything in the process asks for an audio
// device: the audio back end finds it through the environment it sets.
class SoundServer {
public:
    // False when no server could be started; the program is then silent.
    bool start(const QString& folder);
    void stop();
    bool running() const { return m_server.state() == QProcess::Running; }

    // Records the sink's monitor from now on, with a short latency so that the sink hands
    // on what it plays at once.
    bool startRecording();
    void stopRecording();

    // The cues heard so far, in order, each named by its sound: "rising" (start), "falling"
    // (pause), "beeps" (warning), "tick", "alarm", or "other" with its figures.
    QStringList heard() const;

private:
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_samples;
};
