#pragma once

#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/Color.h"
#include "main/ClockTimer.h"
#include "main/CountdownFace.h"
#include "main/WallClock.h"
#include "settings/SignalForms.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace countdown {
class AgendaLine;
class MessageBanner;
class Rundown;
class MessageLine;
}  // namespace countdown

// The countdown window: a borderless black strip without a task-bar button that shows the
// remaining time and the EXIT, GO!, PAUSE and RESET buttons, or the whole screen with the
// time in large type. Unloading it ends the program.
//
// Geometry is in twips. The controls are public, as the layouts and the tests work on them;
// the command line, the bus and the page see only its face.
class Main : public QWidget, public countdown::Face {
    Q_OBJECT

public:
    explicit Main(const WallClock& clock);

    // Reads the settings, lays the window out and readies the clock; run before the
    // first show.
    void Form_Load();

    // Shows RemainingTime in both time labels, then lets waiting events run.
    void UpdateTime();

    // The face.
    void go() override;
    void pause() override { bPause_Click(); }
    void reset() override;
    void setStartTime(int seconds) override;
    bool countTo(QTime clock, QString* error) override;
    std::optional<QTime> endTime() const override;
    bool showMessage(const QString& text, bool flash, QString* error) override;
    void hideMessage() override;
    void dismissMessage() override;
    QString message() const override { return m_message; }
    bool messageFlashes() const override { return m_messageFlashes; }
    std::optional<QTime> messageDismissed() const override { return m_messageDismissed; }
    void addTime(int seconds) override;
    void loadSegment(const countdown::Segment& segment) override;
    void updateSegment(const countdown::Segment& segment) override;
    void unloadSegment() override;
    // The agenda the menu, the keys and full screen show; none until set.
    void setRundown(countdown::Rundown& rundown);
    void setGoAfterEnd(std::function<void()> goAfterEnd) override {
        m_goAfterEnd = std::move(goAfterEnd);
    }
    int addedTime() const override { return m_added; }
    void showConsole() override;
    void bringToFront() override;
    void exit() override { mnuExit_Click(); }
    // IsStopped alone cannot tell ready, paused and expired apart, so the clock remembers
    // which of RESET, PAUSE or the expiry stopped it last.
    countdown::State state() const override;
    int remainingTime() const override;
    int startTime() const override;
    int warnTime() const override;
    int overtime() const override { return m_overtime.value_or(0); }
    bool isTicking() const override;
    QString shownText() const override { return lblTimer->text(); }
    QColor shownColour() const override { return forms::toQColor(m_timeColour); }
    countdown::Stage stage() const override { return m_stage; }
    bool flashOn() const override { return m_flashOn; }
    QMetaObject::Connection onChange(QObject* context, std::function<void()> slot) override;

    // Handlers.
    void t_Timer();
    // Once a second while the clock stands at zero and the time flashes there.
    void tFlash_Timer();
    void bGo_Click();
    void bPause_Click();
    void bReset_Click();
    void bExit_Click();
    // Mouse buttons are the bits of forms::CustomControl: 1 left, 2 right, 4 middle. A move
    // gives the buttons held, the others the one that changed.
    void lblTimer_MouseDown(short Button);
    void lblTimer_MouseMove(short Button);
    void lblTimer_MouseUp(short Button);
    void lblTimerBig_MouseUp(short Button);
    void Form_MouseUp(short Button);
    void mnuOnTop_Click();
    void mnuFullScreen_Click();
    void mnuSticky_Click();
    void mnuShhhh_Click();
    void mnuOvertime_Click();
    void mnuCaution_Click();
    void mnuFlash_Click(settings::FlashAt moment);
    void mnuStripSize_Click(double scale);
    void mnuControlPanel_Click();
    // Opens the dialog that sets a time of day to count down to.
    void mnuCountTo_Click();
    // The Agenda submenu. Open asks for a file and tells why one does not read; the others
    // act on the agenda loaded.
    void mnuAgendaOpen_Click();
    void mnuAgendaEdit_Click();
    void mnuAgendaClose_Click();
    void mnuAgendaSegment_Click(int segment);  // from 0
    void mnuAgendaNext_Click();
    void mnuAgendaPrevious_Click();
    void mnuAgendaReport_Click();
    void mnuExit_Click();

    // All three wait until what they show has closed. Tests put their own in place.
    std::function<void()> PopupMenu;    // mnuMenu at the pointer
    std::function<void()> ShowConsole;  // the console, modally
    // mnuMenu at a point of the screen, for the keyboard, which has no pointer to follow.
    std::function<void(const QPoint&)> PopupMenuAt;
    // The agenda editor, modally; nothing, and its entry disabled, until one is put here.
    std::function<void()> ShowAgendaEditor;
    // The agenda file to open, asked of the user; empty when none was chosen.
    std::function<QString()> ChooseAgendaFile;

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    // The inner size; the window has no border, so it is the outer size.
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }
    // A place the toolkit cannot take (not a number, beyond the pixel range, a negative
    // size) leaves the window where it was.
    void Move(double left, double top, double width, double height);

    // The controls, in the order of the window's definition.
    gxLabel* gxlLogo;  // docked to the bottom edge
    ClockTimer t;      // at each change of the second, while the countdown runs
    QTimer tFlash;     // single shot at the next second, while the clock flashes at zero
    gxLabel* lblTimerBig;
    gxLabel* lblBgText;  // docked to the top edge
    QWidget* pic1;       // the button strip on lblBgText
    gxButton* bExit;
    gxButton* bGo;
    gxButton* bPause;
    gxButton* bReset;
    QLabel* lblTimer;  // on lblBgText, under pic1
    QMenu* mnuMenu;    // only ever a pop-up
    QAction* mnuOnTop;
    QAction* mnuFullScreen;
    QAction* mnuSticky;
    QAction* mnuShhhh;
    QAction* mnuOvertime;
    QMenu* mnuSignals;
    QAction* mnuCaution;
    QAction* mnuNoFlash;
    QAction* mnuFlashZero;
    QAction* mnuFlashOvertime;
    QMenu* mnuStripSize;
    QList<QAction*> mnuStripScales;  // 100 % to 300 %, as settings::StripScales
    QAction* sep11;
    QAction* mnuControlPanel;
    QAction* mnuCountTo;
    // Rebuilt from the agenda each time it is about to show.
    QMenu* mnuAgenda;
    QAction* mnuAgendaOpen;
    QAction* mnuAgendaEdit;
    QAction* mnuAgendaClose;
    QList<QAction*> mnuAgendaSegments;  // by title, the current one checked
    QAction* mnuAgendaNext;
    QAction* mnuAgendaPrevious;
    QAction* mnuAgendaReport;
    QAction* sep12;
    QAction* mnuExit;
    // The message to the speaker: under the big time in full screen, and a window of its own
    // under the compact strip.
    countdown::MessageLine* messageLine;
    countdown::MessageBanner* messageBanner;
    // The agenda in full screen: the segment above the big time, the next one and the
    // agenda's over or under below it. Made with the agenda; none without one.
    countdown::AgendaLine* agendaTitle = nullptr;
    countdown::AgendaLine* agendaNext = nullptr;
    countdown::AgendaLine* agendaOverUnder = nullptr;
    // An agenda is loaded, and its lines show in full screen.
    bool agendaShows() const;
    // A message is sent, and neither hidden nor dismissed since.
    bool messageShows() const { return !m_message.isEmpty() && !m_messageDismissed; }

signals:
    // The shown time, its colour, the clock's state or the message may have changed: what
    // the bus and the page follow.
    void ClockChanged();
    // The message to the speaker was shown, hidden or dismissed: what the window follows.
    void MessageChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Unload(bool& Cancel);
    void BringOntoScreen();
    // The compact window's place, to "Left" and "Top".
    void SavePlace();
    void Dock();
    void BuildMenu();
    void ConnectMouse();
    void ConnectKeys();
    void ConnectAccessibility();
    void ConnectMessage();
    // After the message was shown, hidden or dismissed: the line and the banner follow.
    void ShowMessageLines();
    void SnapToScreenEdges();
    // After monitors came, went or changed: a strip not wholly on one comes onto one, and
    // the full-screen window fills the monitor it belongs on.
    void KeepOnMonitors();
    // The strip wholly onto a monitor, the least distance, when it is not on one already.
    void PlaceOnMonitors();
    void Expire();
    void StepOvertime();
    // Counting to a time of day: the remaining time the wall clock gives, or empty when its
    // second has not changed since the last step.
    std::optional<int> RemainingUntilEnd();
    // The wall clock's second, since the epoch.
    qint64 EpochSecond() const;
    // The wall clock's second of the day in UTC, what the one-second step watches.
    int WallSecond() const;
    // After the remaining time changed by more than a step (added time, a jump of the wall
    // clock): white and silent above the warning time, red and ticking at or below it once
    // the warning has come or was passed by the change.
    void ColourAfterChange(int before, bool wasOver);
    // What others start, reset or change must not wait for someone at the desk to press OK.
    void CloseTimesUpBox();

    void ShowInTimeLabels(const QString& text);
    // The strip's tooltip, and the last line of it while an agenda runs.
    static QString StripTip();
    // The stage's colour on both time labels; the window tells assistive technology of a
    // new stage, once.
    void ShowStage(countdown::Stage stage);
    // The flash's frame for the time since zero, off when the clock is not at or past it.
    void ShowFlash();
    void PaintTimeLabels();
    // A caution time above the warning time, with the caution stage on.
    bool CautionActive() const;
    // The times of the segment loaded, or of the settings.
    int SetTimeNow() const;
    int WarnTimeNow() const;
    int CautionTimeNow() const;
    // The stage the remaining time is in while the caution stage counts: every countdown
    // then shows its stage from the start.
    countdown::Stage StageOf(int remaining) const;
    // The menu's marks from the state, after the settings were read.
    void MarkSignals();
    // The Agenda submenu's segments and what may be chosen, from the agenda as it stands.
    void MarkAgenda();
    // After the agenda or the clock changed: full screen's lines and the strip's tooltip.
    void ShowAgenda();

    const WallClock& m_clock;
    countdown::State m_stoppedAs = countdown::State::Ready;
    countdown::Stage m_stage = countdown::Stage::Normal;
    forms::Color m_timeColour = forms::White;
    bool m_flashOn = false;
    // The wall clock's second, since the epoch, at which the clock reached zero.
    qint64 m_zeroSecond = 0;
    bool m_timesUpBoxOpen = false;
    // Seconds past zero once the clock has counted on through it; empty otherwise.
    std::optional<int> m_overtime;
    // Counting to a time of day: the end, in seconds since the epoch, and the wall clock's
    // second the clock last stepped at. Empty when counting down the set time.
    std::optional<qint64> m_until;
    qint64 m_untilSecond = 0;
    // The message to the speaker; empty when none.
    QString m_message;
    bool m_messageFlashes = false;
    std::optional<QTime> m_messageDismissed;
    std::optional<countdown::Segment> m_segment;
    std::function<void()> m_goAfterEnd;
    countdown::Rundown* m_rundown = nullptr;
    int m_added = 0;
    // A strip size was chosen in full screen: the strip takes it as it comes back.
    bool m_resizedInFullScreen = false;
};
