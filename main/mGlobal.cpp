#include "main/mGlobal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace mGlobal {

TimerState State;
clsINIFunctions SettingsFile;
SoundCues Player;

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

void SetOnTop(QWidget& form, bool IsOnTop) {
    // Changing a window flag hides a shown window; show it again where it stood.
    const bool wasVisible = form.isVisible();
    const QPoint place = form.pos();
    form.setWindowFlag(Qt::WindowStaysOnTopHint, IsOnTop);
    if (wasVisible) {
        form.move(place);
        form.show();
    }
}

void PlayWave(const QString& path) {
    if (FileExists(path) && State.HasSoundDevice) Player.play(path);
}

bool FileExists(const QString& path) {
    if (path.trimmed().isEmpty()) return false;
    return QFileInfo::exists(path);
}

}  // namespace mGlobal
