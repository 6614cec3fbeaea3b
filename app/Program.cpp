#include "forms/EndSignals.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/WallClock.h"
#include "remote/CommandLine.h"
#include "remote/Launch.h"
#include "remote/TimerControl.h"
#include "settings/SettingsLog.h"
#include "web/Serving.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The strip places itself on the screen and stays above other windows, which only X11
    // lets a program do; under Wayland it runs through XWayland unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Help, bad input and a hand-over to the timer already running here need no display, so
    // they run before the window system is reached.
    remote::CommandLine commandLine;
    remote::FolderLock folderLock;  // held until the program ends
    {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Vandrelix Timer"));
        commandLine = remote::parseCommandLine(QCoreApplication::arguments());
        if (const auto done = remote::beforeStartUp(commandLine, folderLock)) return *done;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrelix Timer"));
    // A tool window does not count as the last window, so a closing message box could end
    // the program; only unloading Main does.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    Main form(clock);
    form.Form_Load();
    remote::TimerControl control(form);
    web::Serving serving(form, control);
    web::offerThrough(control, serving, mGlobal::SettingsFile);
    if (const auto done = remote::publish(control, commandLine, folderLock)) return *done;
    form.show();
    web::serveAtStartUp(serving, commandLine, mGlobal::SettingsFile);
    remote::applyAfterStartUp(control, commandLine);
    // From here on, a signal to end unloads the window as EXIT and the session's end do.
    if (QString why; !forms::endOnSignals(&why))
        qCWarning(settings::lcSettings, "%ls: the place is not saved at a signal to end",
                  qUtf16Printable(why));
    return app.exec();
}
