#include "remote/CheckCommand.h"

#include "global/mGlobal.h"
#include "settings/SettingsCheck.h"
#include "settings/ValueForms.h"
#include "sound/AudioOutput.h"
#include "sound/SoundCheck.h"
#include "sound/SoundCues.h"

#include <QCoreApplication>
#include <cstdio>

namespace remote {

int runCheck() {
    using settings::Finding;
    using settings::plainText;
    QList<Finding> found =
        settings::checkSettings(mGlobal::SettingsFolder(), mGlobal::ProgramFolder());

    // No window comes before a check, so the sound module is opened here and now.
    QString noModule;
    const std::unique_ptr<sound::AudioOutput> output = mGlobal::OpenSoundModule(&noModule);
    const QString device = output ? output->deviceDescription() : QString();
    if (!output)
        //: %1 says why the sound module cannot be opened.
        found.append({QCoreApplication::translate("Check", "no sound back end: %1: no cue sounds")
                          .arg(plainText(noModule)),
                      true});
    else if (device.isEmpty())
        found.append(
            {QCoreApplication::translate("Check", "no sound device: no cue sounds"), true});
    else
        //: %1 is the sound device's name, as the system gives it.
        found.append(
            {QCoreApplication::translate("Check", "sound device: %1").arg(plainText(device))});
    for (const QString& name : sound::cueNames()) {
        const QString path = mGlobal::CueFile(name);
        if (const QString why = whyUnplayable(path); why.isEmpty())
            //: %1 is the cue's file, with its path.
            found.append({QCoreApplication::translate("Check", "cue %1 can be played")
                              .arg(plainText(path))});
        else
            //: %1 is the cue's file, with its path; %2 why it cannot be played.
            found.append({QCoreApplication::translate("Check", "cue %1 cannot be played: %2")
                              .arg(plainText(path), why),
                          true});
    }

    bool well = true;
    for (const Finding& f : found) {
        std::fputs(qPrintable(f.line + u'\n'), stdout);
        well = well && !f.fault;
    }
    std::fflush(stdout);
    return well ? 0 : 1;
}

}  // namespace remote
