// The pop-up menu: the window's options, the console, the time of day to count to and Exit. Every
// option is written to Timer.ini as soon as it changes, so it survives a crash.
#include "console/Prefs.h"
#include "global/mGlobal.h"
#include "main/CountToDialog.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "settings/ValueForms.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QMenu>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

QAction* addCheckable(QMenu* menu, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    return action;
}

void SaveTruth(const settings::SettingKey& key, bool value) {
    SettingsFile.SaveKey(key, settings::formatTruth(value));
}

// A modal window could not stand above a topmost one.
void withOnTopLifted(QWidget& form, const std::function<void()>& showModal) {
    mGlobal::SetOnTop(form, false);
    showModal();
    mGlobal::SetOnTop(form, State.IsOnTop);
}

}  // namespace

void Main::BuildMenu() {
    mnuMenu = new QMenu(QStringLiteral("Menu"), this);
    mnuOnTop = addCheckable(mnuMenu, QStringLiteral("Always on top"));
    mnuFullScreen = addCheckable(mnuMenu, QStringLiteral("Full Screen mode"));
    mnuSticky = addCheckable(mnuMenu, QStringLiteral("Sticky"));
    mnuShhhh = addCheckable(mnuMenu, QStringLiteral("Shhhhh!"));
    mnuOvertime = addCheckable(mnuMenu, QStringLiteral("Count past zero"));
    sep11 = mnuMenu->addSeparator();
    mnuControlPanel = mnuMenu->addAction(QStringLiteral("Control Panel"));
    mnuCountTo = mnuMenu->addAction(QStringLiteral("Count to a time of day…"));
    sep12 = mnuMenu->addSeparator();
    mnuExit = mnuMenu->addAction(QStringLiteral("Exit"));

    connect(mnuOnTop, &QAction::triggered, this, &Main::mnuOnTop_Click);
    connect(mnuFullScreen, &QAction::triggered, this, &Main::mnuFullScreen_Click);
    connect(mnuSticky, &QAction::triggered, this, &Main::mnuSticky_Click);
    connect(mnuShhhh, &QAction::triggered, this, &Main::mnuShhhh_Click);
    connect(mnuOvertime, &QAction::triggered, this, &Main::mnuOvertime_Click);
    connect(mnuControlPanel, &QAction::triggered, this, &Main::mnuControlPanel_Click);
    connect(mnuCountTo, &QAction::triggered, this, &Main::mnuCountTo_Click);
    connect(mnuExit, &QAction::triggered, this, &Main::mnuExit_Click);

    PopupMenu = [this] { mnuMenu->exec(QCursor::pos()); };
    ShowConsole = [this] { Prefs::Show(this, [this] { UpdateTime(); }); };
}

// A checkable entry has toggled its own mark by the time it is triggered; the flags follow
// the mark.

void Main::mnuOnTop_Click() {
    State.IsOnTop = mnuOnTop->isChecked();
    mGlobal::SetOnTop(*this, State.IsOnTop);
    SaveTruth(settings::keys::IsOnTop, State.IsOnTop);
}

void Main::mnuFullScreen_Click() {
    // The compact place is where the compact layout comes back to.
    if (!State.IsFullScreen) SavePlace();
    State.IsFullScreen = mnuFullScreen->isChecked();
    mGlobal::SetLayout(*this, State.IsFullScreen);
    SaveTruth(settings::keys::IsFullScreen, State.IsFullScreen);
}

void Main::mnuSticky_Click() {
    State.IsSticky = mnuSticky->isChecked();
    SaveTruth(settings::keys::IsSticky, State.IsSticky);
}

void Main::mnuShhhh_Click() {
    State.IsSilent = mnuShhhh->isChecked();
    SaveTruth(settings::keys::IsSilent, State.IsSilent);
}

// Takes effect at the next zero; a clock already past it counts on until RESET.
void Main::mnuOvertime_Click() {
    State.IsOvertime = mnuOvertime->isChecked();
    SaveTruth(settings::keys::IsOvertime, State.IsOvertime);
}

void Main::mnuControlPanel_Click() {
    withOnTopLifted(*this, [this] {
        ShowConsole();
        // The full-screen size fits the messages, which the console may have lengthened.
        if (State.IsFullScreen) mGlobal::SetLayout(*this, true);
    });
}

void Main::mnuCountTo_Click() {
    const QTime now = QDateTime::fromMSecsSinceEpoch(m_clock.EpochMs(), m_clock.Zone()).time();
    withOnTopLifted(*this, [&] { countdown::CountToDialog(*this, now, this).exec(); });
}

void Main::mnuExit_Click() {
    bExit_Click();
}
