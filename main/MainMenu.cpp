// The pop-up menu: the window's options, the console, the time of day to count to and Exit. Every
// option is written to Timer.ini as soon as it changes, so it survives a crash.
#include "console/Prefs.h"
#include "global/mGlobal.h"
#include "main/CountToDialog.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "settings/ValueForms.h"

#include <QAction>
#include <QActionGroup>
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

// "5:00" for five minutes, "1:30:00" for an hour and a half.
QString shortTime(int seconds) {
    if (seconds >= 3600) return settings::formatTime(seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QAction* addChoice(QMenu* menu, QActionGroup* group, const QString& text) {
    QAction* action = addCheckable(menu, text);
    group->addAction(action);
    return action;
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
    mnuSignals = mnuMenu->addMenu(QStringLiteral("Signals"));
    mnuCaution = addCheckable(mnuSignals, QString());
    mnuSignals->addSeparator();
    auto* flashes = new QActionGroup(mnuSignals);
    mnuNoFlash = addChoice(mnuSignals, flashes, QStringLiteral("No flash"));
    mnuFlashZero = addChoice(mnuSignals, flashes, QStringLiteral("Flash at zero"));
    mnuFlashOvertime = addChoice(mnuSignals, flashes, QStringLiteral("Flash over time"));
    mnuStripSize = mnuMenu->addMenu(QStringLiteral("Strip size"));
    auto* sizes = new QActionGroup(mnuStripSize);
    for (const double scale : settings::StripScales)
        mnuStripScales << addChoice(mnuStripSize, sizes,
                                    QStringLiteral("%1 %").arg(int(scale * 100)));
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
    connect(mnuCaution, &QAction::triggered, this, &Main::mnuCaution_Click);
    connect(mnuNoFlash, &QAction::triggered, this,
            [this] { mnuFlash_Click(settings::FlashAt::Never); });
    connect(mnuFlashZero, &QAction::triggered, this,
            [this] { mnuFlash_Click(settings::FlashAt::Zero); });
    connect(mnuFlashOvertime, &QAction::triggered, this,
            [this] { mnuFlash_Click(settings::FlashAt::Overtime); });
    for (qsizetype i = 0; i < mnuStripScales.size(); ++i)
        connect(mnuStripScales[i], &QAction::triggered, this,
                [this, i] { mnuStripSize_Click(settings::StripScales[i]); });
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

void Main::MarkSignals() {
    mnuCaution->setText(QStringLiteral("Caution at %1").arg(shortTime(State.CautionTime)));
    mnuCaution->setChecked(State.IsCaution);
    mnuNoFlash->setChecked(State.FlashAt == settings::FlashAt::Never);
    mnuFlashZero->setChecked(State.FlashAt == settings::FlashAt::Zero);
    mnuFlashOvertime->setChecked(State.FlashAt == settings::FlashAt::Overtime);
    for (qsizetype i = 0; i < mnuStripScales.size(); ++i)
        mnuStripScales[i]->setChecked(State.StripScale == settings::StripScales[i]);
}

// A running countdown shows the stage it is in at once.
void Main::mnuCaution_Click() {
    State.IsCaution = mnuCaution->isChecked();
    SaveTruth(settings::keys::IsCaution, State.IsCaution);
    if (m_overtime) return;
    if (m_stage == countdown::Stage::Caution && !CautionActive())
        ShowStage(countdown::Stage::Normal);
    else if (CautionActive() && m_stage == countdown::Stage::Normal &&
             state() != countdown::State::Ready)
        ColourAfterChange(State.RemainingTime, false);
}

// A flash that runs follows at once.
void Main::mnuFlash_Click(settings::FlashAt moment) {
    State.FlashAt = moment;
    SettingsFile.SaveKey(settings::keys::FlashAt, settings::formatFlashAt(moment));
    ShowFlash();
}

// The strip keeps its top-left corner, and comes back wholly onto its monitor when the new
// size runs off it. Full screen shows the new size once it is left.
void Main::mnuStripSize_Click(double scale) {
    State.StripScale = scale;
    SettingsFile.SaveKey(settings::keys::StripScale, settings::formatDouble(scale));
    if (State.IsFullScreen) return;
    countdown::resizeStrip(*this);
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
