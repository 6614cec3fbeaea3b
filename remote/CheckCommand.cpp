#include "remote/CheckCommand.h"

#include "global/mGlobal.h"
#include "settings/SettingsCheck.h"
#include "settings/ValueForms.h"
#include "sound/AudioOutput.h"
#include "sound/SoundCheck.h"
#include "sound/SoundCues.h"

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
        found.append(
            {QStringLiteral("no sound back end: %1: no cue sounds").arg(plainText(noModule)),
             true});
    else
        found.append(device.isEmpty()
                         ? Finding{QStringLiteral("no sound device: no cue sounds"), true}
                         : Finding{QStringLiteral("sound device: %1").arg(plainText(device))});
    for (const QString& name : sound::cueNames()) {
        const QString path = mGlobal::CueFile(name);
        const QString why = whyUnplayable(path);
        found.append(
            why.isEmpty()
                ? Finding{QStringLiteral("cue %1 can be played").arg(plainText(path))}
                : Finding{QStringLiteral("cue %1 cannot be played: %2").arg(plainText(path), why),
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
