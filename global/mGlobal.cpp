#include "global/mGlobal.h"

#include "forms/Module.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsLog.h"
#include "sound/CueLog.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace mGlobal {

namespace {

// Moves a window by the pointer's travel since the button went down, until the left button
// is let go. Meanwhile it takes every widget's mouse event, so nothing under the pointer
// reacts to the drag.
class WindowDrag : public QObject {
public:
    explicit WindowDrag(QWidget& window) : m_window(window), m_start(window.pos()) {}
    ~WindowDrag() override { finish(); }

    void run() {
        qApp->installEventFilter(this);
        m_window.grabMouse();
        m_loop.exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        switch (event->type()) {
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Travel counts from where the button went down, not from where the pointer
                // had got to when the drag began, so a quick first move is not lost.
                if (mouse->buttons() & Qt::LeftButton)
                    m_window.move(m_start + (mouse->globalPosition() -
                                             mouse->points().first().globalPressPosition())
                                                .toPoint());
                else  // the release went past us: another grab took the pointer
                    finish();
                return true;
            }
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) finish();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                return false;
        }
    }

private:
    // Stops taking the mouse at once: a message box shown by a tick inside the drag must
    // get its clicks even before the loop unwinds.
    void finish() {
        if (m_done) return;
        m_done = true;
        qApp->removeEventFilter(this);
        m_window.releaseMouse();
        m_loop.quit();
    }

    QWidget& m_window;
    const QPoint m_start;
    QEventLoop m_loop;
    bool m_done = false;
};

}  // namespace

TimerState State;
clsINIFunctions SettingsFile;
SoundCues Player(OpenSoundModule);

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

namespace {

struct SettingsPlace {
    QString folder;
    bool usable = false;
};

// Decided once: cues ask for it every second of the warning.
const SettingsPlace& Place() {
    static const SettingsPlace place = [] {
        const QString folder = settings::settingsFolder(ProgramFolder());
        QString why;
        const bool usable = settings::mayUseFolder(folder, ProgramFolder(), &why);
        if (!usable)
            qCWarning(settings::lcSettings,
                      "%ls: the timer runs on its defaults and writes nothing there",
                      qUtf16Printable(why));
        return SettingsPlace{folder, usable};
    }();
    return place;
}

}  // namespace

QString SettingsFolder() {
    return Place().folder;
}

QString SettingsPath() {
    return Place().usable ? Place().folder + QStringLiteral("/Timer.ini") : QString();
}

QString SettingsFolderBeforeStart() {
    // As QCoreApplication::applicationDirPath() finds it on Linux.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty()) return {};
    const QString folder = QFileInfo(program).path();
    const QString settings = settings::settingsFolder(folder);
    return settings::mayUseFolder(settings, folder, nullptr) ? settings : QString();
}

QString CueFile(const QString& name) {
    return settings::cueFile(ProgramFolder(), Place().usable ? Place().folder : QString(), name);
}

void SetOnTop(QWidget& form, bool IsOnTop) {
    // Telling the window system directly keeps the shown window as it is: changing the
    // widget's flags would hide it and make it a new native window.
    const Qt::WindowFlags flags = form.windowFlags().setFlag(Qt::WindowStaysOnTopHint, IsOnTop);
    form.overrideWindowFlags(flags);
    if (QWindow* window = form.windowHandle()) window->setFlags(flags);
}

void DragWindow(QWidget& form) {
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    WindowDrag(form).run();
}

std::unique_ptr<sound::AudioOutput> OpenSoundModule(QString* error) {
    const auto entry = reinterpret_cast<sound::NewAudioOutput>(forms::moduleEntry(
        QString::fromLatin1(sound::AudioModule), sound::AudioOutputEntry, error));
    return std::unique_ptr<sound::AudioOutput>(entry ? entry() : nullptr);
}

void OpenSound() {
    if (!State.HasSoundDevice) State.HasSoundDevice = Player.hasSoundDevice();
}

void PlayWave(const QString& path) {
    if (!FileExists(path)) {
        qCDebug(sound::lcCues, "cue %ls skipped: no such file", qUtf16Printable(path));
        return;
    }
    OpenSound();
    if (*State.HasSoundDevice)
        Player.play(path);
    else if (const QString why = Player.whyNoOutput(); !why.isEmpty())
        qCDebug(sound::lcCues, "cue %ls skipped: no sound back end: %ls", qUtf16Printable(path),
                qUtf16Printable(why));
    else
        qCDebug(sound::lcCues, "cue %ls skipped: no sound device", qUtf16Printable(path));
}

bool FileExists(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    return QFileInfo::exists(path);
}

}  // namespace mGlobal
