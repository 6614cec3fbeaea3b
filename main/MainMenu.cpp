// The pop-up menu: the window's options, the console, the time of day to count to, the agenda and
// Exit. Every option is written to Timer.ini as soon as it changes, so it survives a crash.
#include "console/Prefs.h"
#include "forms/MessageBox.h"
#include "global/mGlobal.h"
#include "main/AgendaEditor.h"
#include "main/CountToDialog.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "main/Rundown.h"
#include "settings/ValueForms.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
    mnuMenu = new QMenu(tr("Menu"), this);
    mnuOnTop = addCheckable(mnuMenu, tr("Always on top"));
    mnuFullScreen = addCheckable(mnuMenu, tr("Full Screen mode"));
    //: the strip snaps to the screen's edges as it is dragged near them
    mnuSticky = addCheckable(mnuMenu, tr("Sticky"));
    //: turns the cues off: no sound at all
    mnuShhhh = addCheckable(mnuMenu, tr("Shhhhh!"));
    //: at zero the countdown goes on counting the time over
    mnuOvertime = addCheckable(mnuMenu, tr("Count past zero"));
    //: a submenu: the caution stage and the flash at zero
    mnuSignals = mnuMenu->addMenu(tr("Signals"));
    mnuCaution = addCheckable(mnuSignals, QString());
    mnuSignals->addSeparator();
    auto* flashes = new QActionGroup(mnuSignals);
    mnuNoFlash = addChoice(mnuSignals, flashes, tr("No flash"));
    //: the time flashes as the countdown reaches zero
    mnuFlashZero = addChoice(mnuSignals, flashes, tr("Flash at zero"));
    //: the time flashes while it counts past zero
    mnuFlashOvertime = addChoice(mnuSignals, flashes, tr("Flash over time"));
    mnuStripSize = mnuMenu->addMenu(tr("Strip size"));
    auto* sizes = new QActionGroup(mnuStripSize);
    for (const double scale : settings::StripScales)
        //: a size of the strip, in per cent of its own
        mnuStripScales << addChoice(mnuStripSize, sizes, tr("%1 %").arg(int(scale * 100)));
    sep11 = mnuMenu->addSeparator();
    mnuControlPanel = mnuMenu->addAction(tr("Control Panel"));
    mnuCountTo = mnuMenu->addAction(tr("Count to a time of day…"));
    //: the list of segments run one after another: a submenu, and its messages' title
    mnuAgenda = mnuMenu->addMenu(tr("Agenda"));
    //: opens an agenda file
    mnuAgendaOpen = mnuAgenda->addAction(tr("Open…"));
    //: edits the agenda as a table
    mnuAgendaEdit = mnuAgenda->addAction(tr("Edit…"));
    mnuAgendaClose = mnuAgenda->addAction(tr("Close agenda"));
    mnuAgenda->addSeparator();
    // The segments go here, before this separator, each time the submenu shows.
    mnuAgenda->addSeparator();
    //: goes on to the agenda's next segment
    mnuAgendaNext = mnuAgenda->addAction(tr("Next"));
    //: goes back to the agenda's previous segment
    mnuAgendaPrevious = mnuAgenda->addAction(tr("Previous"));
    //: saves the agenda's planned against actual times
    mnuAgendaReport = mnuAgenda->addAction(tr("Save report"));
    sep12 = mnuMenu->addSeparator();
    mnuExit = mnuMenu->addAction(tr("Exit"));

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
    connect(mnuAgenda, &QMenu::aboutToShow, this, &Main::MarkAgenda);
    connect(mnuAgendaOpen, &QAction::triggered, this, &Main::mnuAgendaOpen_Click);
    connect(mnuAgendaEdit, &QAction::triggered, this, &Main::mnuAgendaEdit_Click);
    connect(mnuAgendaClose, &QAction::triggered, this, &Main::mnuAgendaClose_Click);
    connect(mnuAgendaNext, &QAction::triggered, this, &Main::mnuAgendaNext_Click);
    connect(mnuAgendaPrevious, &QAction::triggered, this, &Main::mnuAgendaPrevious_Click);
    connect(mnuAgendaReport, &QAction::triggered, this, &Main::mnuAgendaReport_Click);
    connect(mnuExit, &QAction::triggered, this, &Main::mnuExit_Click);

    PopupMenu = [this] { mnuMenu->exec(QCursor::pos()); };
    ShowConsole = [this] { Prefs::Show(this, [this] { UpdateTime(); }); };
    ShowAgendaEditor = [this] {
        if (m_rundown) countdown::AgendaEditor(*m_rundown, this).exec();
    };
    ChooseAgendaFile = [this] {
        const QString loaded = m_rundown ? m_rundown->file() : QString();
        const QString folder = loaded.isEmpty() ? QDir::homePath() : QFileInfo(loaded).path();
        return QFileDialog::getOpenFileName(this, tr("Open agenda"), folder,
                                            tr("Agenda (*.csv);;All files (*)"));
    };
    MarkAgenda();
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
    // A size chosen in full screen may take the strip off its monitor as it comes back;
    // otherwise it comes back exactly where it was.
    if (!State.IsFullScreen && m_resizedInFullScreen) countdown::resizeStrip(*this);
    m_resizedInFullScreen = false;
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
    //: the caution stage, which comes at this time left; the time is as 5:00 or 1:30:00
    mnuCaution->setText(tr("Caution at %1").arg(shortTime(State.CautionTime)));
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
    if (State.IsFullScreen)
        m_resizedInFullScreen = true;
    else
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

void Main::MarkAgenda() {
    const bool loaded = m_rundown && m_rundown->isLoaded();
    qDeleteAll(mnuAgendaSegments);
    mnuAgendaSegments.clear();
    const QList<QAction*> entries = mnuAgenda->actions();
    // The second separator, after Close agenda's.
    QAction* const segmentsEnd = entries[entries.indexOf(mnuAgendaNext) - 1];
    const int current = loaded ? m_rundown->current() : -1;
    const QList<countdown::RundownSegment> segments =
        loaded ? m_rundown->segments() : QList<countdown::RundownSegment>();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // The title is the file's text: an ampersand in it is not a mnemonic.
        QString title = segments[i].title;
        auto* entry = new QAction(title.replace(QLatin1Char('&'), QStringLiteral("&&")), mnuAgenda);
        entry->setCheckable(true);
        entry->setChecked(i == current);
        connect(entry, &QAction::triggered, this, [this, i] { mnuAgendaSegment_Click(int(i)); });
        mnuAgenda->insertAction(segmentsEnd, entry);
        mnuAgendaSegments << entry;
    }
    // With none loaded, the editor starts a new agenda.
    mnuAgendaEdit->setEnabled(m_rundown && bool(ShowAgendaEditor));
    mnuAgendaClose->setEnabled(loaded);
    mnuAgendaNext->setEnabled(loaded && current + 1 < segments.size());
    mnuAgendaPrevious->setEnabled(loaded && current > 0);
    mnuAgendaReport->setEnabled(loaded);
}

void Main::mnuAgendaOpen_Click() {
    if (!m_rundown) return;
    QString path;
    withOnTopLifted(*this, [&] { path = ChooseAgendaFile(); });
    if (path.isEmpty()) return;
    QStringList faults;
    if (m_rundown->load(path, &faults)) return;
    withOnTopLifted(*this, [&] {
        forms::MsgBox(this, {faults.join(QLatin1Char('\n')), tr("Agenda"),
                             forms::Message::Icon::Exclamation});
    });
}

void Main::mnuAgendaEdit_Click() {
    if (!m_rundown || !ShowAgendaEditor) return;
    withOnTopLifted(*this, ShowAgendaEditor);
}

void Main::mnuAgendaClose_Click() {
    if (m_rundown) m_rundown->close();
}

void Main::mnuAgendaSegment_Click(int segment) {
    // The list is rebuilt each time it shows, so the segment is in the agenda.
    if (m_rundown) m_rundown->goTo(segment, nullptr);
}

void Main::mnuAgendaNext_Click() {
    if (m_rundown) m_rundown->next();
}

void Main::mnuAgendaPrevious_Click() {
    if (m_rundown) m_rundown->previous();
}

void Main::mnuAgendaReport_Click() {
    if (!m_rundown || !m_rundown->isLoaded()) return;
    QString error;
    const std::optional<QString> path = m_rundown->saveReport(&error);
    const forms::Message message =
        path ? forms::Message{tr("The report was written to %1").arg(*path), tr("Agenda"),
                              forms::Message::Icon::Information}
             : forms::Message{tr("The report was not written: %1").arg(error), tr("Agenda"),
                              forms::Message::Icon::Exclamation};
    withOnTopLifted(*this, [&] { forms::MsgBox(this, message); });
}

void Main::mnuExit_Click() {
    bExit_Click();
}
