#include "agenda/Agenda.h"
#include "agenda/AgendaFile.h"
#include "forms/EndSignals.h"
#include "forms/FirstFrame.h"
#include "forms/FirstTouch.h"
#include "forms/FontConfiguration.h"
#include "forms/Language.h"
#include "forms/WindowSystem.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/WallClock.h"
#include "remote/CommandLine.h"
#include "remote/Launch.h"
#include "remote/TimerControl.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLog.h"
#include "web/Serving.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSessionManager>
#include <cstdio>
#include <future>

namespace {

// The program's translations, built into it.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString TranslationsBase = QStringLiteral("vandrelix-timer");

// The setting's language, or the user's; English unless one of them has a translation.
QString chooseLanguage() {
    clsINIFunctions ini;
    ini.setINIfile(mGlobal::SettingsPath());
    const QString chosen = ini.GetKey(settings::keys::Language);
    const QStringList preferred = QLocale::system().uiLanguages();
    // Listing the translations costs the start something; English needs none.
    if (forms::englishWhateverShipped(chosen, preferred)) return {};
    return forms::pickLanguage(chosen, preferred,
                               forms::shippedLanguages(TranslationsFolder, TranslationsBase));
}

// The program's name, its language and its command line, under whichever application runs.
QString prepare(remote::CommandLine& commandLine) {
    QCoreApplication::setApplicationName(QStringLiteral("Vandrelix Timer"));
    const QString language = chooseLanguage();
    forms::installTranslations(TranslationsFolder, TranslationsBase, language);
    commandLine = remote::parseCommandLine(QCoreApplication::arguments());
    return language;
}

// Help, bad input and a hand-over to the timer already running here; a result ends the program.
std::optional<int> beforeStartUp(remote::CommandLine& commandLine, remote::FolderLock& folderLock) {
    const auto readAgenda = [](const QString& path, QStringList* faults) {
        const auto segments = agenda::loadAgenda(path, faults);
        return segments ? std::optional<int>(int(segments->size())) : std::nullopt;
    };
    return remote::beforeStartUp(commandLine, folderLock, readAgenda);
}

}  // namespace

int main(int argc, char* argv[]) {
    remote::CommandLine commandLine;
    remote::FolderLock folderLock;  // held until the program ends
    // A start with no arguments goes straight to its window when no timer holds its folder and
    // a window system answers: an application for the command line alone would cost the first
    // frame, and the folder's lock, synced to disk, is taken while the window is made. Anything
    // else runs first, before the window system is reached, as help, bad input and a hand-over
    // need no display. X11 where an X server answers, as the strip needs it; otherwise Wayland.
    const QString folder = argc == 1 ? mGlobal::SettingsFolderBeforeStart() : QString();
    const bool plainStart = !folder.isEmpty() && !remote::FolderLock::heldByAnotherIn(folder) &&
                            forms::chooseWindowSystem(nullptr);
    // fontconfig loads while the window system is reached: the first text would wait for it.
    std::future<void> fonts;
    if (plainStart) fonts = std::async(std::launch::async, forms::loadFontConfiguration);
    QString language;
    if (!plainStart) {
        QCoreApplication core(argc, argv);
        language = prepare(commandLine);
        if (const auto done = beforeStartUp(commandLine, folderLock)) return *done;
        if (QString why; !forms::chooseWindowSystem(&why)) {
            std::fprintf(stderr, "%s: %s\n",
                         qPrintable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                         qPrintable(why));
            return 1;
        }
    }

    QApplication app(argc, argv);
    if (plainStart) {
        prepare(commandLine);
        folderLock.takeMeanwhile();
    } else {
        QApplication::setApplicationName(QStringLiteral("Vandrelix Timer"));
        forms::installTranslations(TranslationsFolder, TranslationsBase, language);
    }
    // A tool window does not count as the last window, so a closing message box could end
    // the program; only unloading Main does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The user starts the timer; a session manager bringing it back at the next login would
    // run it with -session, an option the command line refuses.
    QObject::connect(&app, &QGuiApplication::saveStateRequest, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    });

    SystemClock clock;
    Main form(clock);
    form.Form_Load();
    // Another start in the same moment may have taken the lock first.
    if (plainStart) {
        if (const auto done = beforeStartUp(commandLine, folderLock)) return *done;
    }
    agenda::Agenda agenda(form, clock);
    form.setRundown(agenda);
    agenda.loadStored();
    remote::TimerControl control(form, agenda);
    web::Serving serving(form, control, agenda);
    web::offerThrough(control, serving, mGlobal::SettingsFile);
    // The bus name and the page wait for the first frame, which needs neither. A second
    // start in that moment finds this timer by its folder's lock and waits for the name.
    forms::afterFirstFrame(form, [&] {
        if (const auto done = remote::publish(control, commandLine, folderLock)) {
            QCoreApplication::exit(*done);
            return;
        }
        web::serveAtStartUp(serving, commandLine, mGlobal::SettingsFile);
    });
    // The sound back end maps the sound server's client, its codecs and Qt's network module.
    // A countdown started by hand starts with a press on the window, and the back end opens
    // ahead of it; one started from the bus, the page or the command line opens it itself.
    forms::afterFirstTouch(form, [] { mGlobal::OpenSound(); });
    form.show();
    remote::applyAfterStartUp(control, commandLine);
    // From here on, a signal to end unloads the window as EXIT and the session's end do.
    if (QString why; !forms::endOnSignals(&why))
        qCWarning(settings::lcSettings, "%ls: the place is not saved at a signal to end",
                  qUtf16Printable(why));
    const int code = app.exec();
    // The report of the agenda's runs so far; the agenda itself stays for the next start.
    agenda.finish();
    return code;
}
