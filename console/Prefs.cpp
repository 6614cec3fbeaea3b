/*
 * Builds the console dialog from twip coordinates, fills it from the shared timer state, tidies
 * its number fields as they lose focus, and writes State and the settings file on Save. Show
 * constructs a fresh dialog, runs Form_Load to place and fill it, then runs it modally. The
 * constructor connects every handler before that, so Form_Load's setChecked calls already reach
 * them. Fields are tidied through console::ReadNumber and WriteNumber, while Save reads the same
 * texts with settings::parseInt16. Every close passes through done, which saves the dialog's place
 * once, for the next Form_Load to read.
 */
#include "console/Prefs.h"

#include "about/About.h"
#include "console/FieldNumber.h"
#include "console/PrefsDefinition.h"
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Monitors.h"
#include "forms/Png.h"
#include "forms/StoredControl.h"
#include "forms/TextBox.h"
#include "forms/Units.h"
#include "global/mGlobal.h"
#include "settings/ValueForms.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

QFont tahoma(double points, bool bold = false) {
    return forms::windowFont(QStringLiteral("Tahoma"), points, bold);
}

// Every geometry in this file is given in twips; forms::twipsToPixels turns the whole rectangle
// into pixels before it is set.
template <typename Widget>
Widget* place(Widget* widget, double left, double top, double width, double height) {
    widget->setGeometry(forms::twipsToPixels(left, top, width, height));
    return widget;
}

forms::TextBox* textBox(QWidget* parent, double left, double top, double width, const char* text,
                        int typingLimit, const QString& toolTip, bool rightAligned = false) {
    // Every text box is 285 twips high, so callers give only its left, top and width.
    auto* box = place(new forms::TextBox(parent), left, top, width, 285);
    box->setText(QString::fromUtf8(text));
    box->setTypingLimit(typingLimit);
    box->setToolTip(toolTip);
    if (rightAligned) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// A time field: right-aligned, with a typing limit of three characters for the warning's.
forms::TextBox* timeField(QWidget* parent, double left, double top, const char* text,
                          int typingLimit, const QString& toolTip) {
    return textBox(parent, left, top, 480, text, typingLimit, toolTip, true);
}

forms::Label* label(QWidget* parent, double left, double top, double width, double height,
                    const QString& caption) {
    return place(new forms::Label(caption, parent), left, top, width, height);
}

forms::Label* fittedLabel(QWidget* parent, double left, double top, double width, double height,
                          const QString& caption, bool transparent) {
    // Auto-sizing after the caption is set lets the label take its text's size; captionBefore
    // relies on this keeping the left edge.
    forms::Label* l = label(parent, left, top, width, height, caption);
    l->setTransparent(transparent);
    l->setAutoSize(true);
    return l;
}

// A caption right-justified against the field after it. Sized to its text it keeps its left
// edge, so a caption longer than the box drawn for it (a translation) moves left instead of
// running under the field.
forms::Label* captionBefore(QWidget* parent, double left, double top, double width,
                            const QString& caption) {
    forms::Label* l = fittedLabel(parent, left, top, width, 195, caption, false);
    l->setTextAlignment(forms::Label::RightJustify);
    // Example: left 1290 and width 1170 put the field's edge at 2460 twips. A caption whose fitted
    // width passes that pixel is moved left by the excess, but never past the parent's left edge.
    const int right = forms::twipsToPixels(left + width);
    if (l->x() + l->width() > right) l->move(std::max(0, right - l->width()), l->y());
    return l;
}

// A plain label or picture on the banner lets the mouse through to the banner, so that
// the hyperlink labels see the pointer leave as they would on a bare banner.
template <typename Widget>
Widget* onBanner(Widget* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

forms::Label* bannerLabel(QWidget* banner, double left, double top, double width, double height,
                          const QString& caption, forms::Color colour, const QFont& font) {
    forms::Label* l = onBanner(fittedLabel(banner, left, top, width, height, caption, true));
    l->setFont(font);
    l->setForeColor(colour);
    return l;
}

QCheckBox* checkBox(QWidget* parent, double left, double top, double width, const QString& caption,
                    const QString& toolTip) {
    auto* box = place(new QCheckBox(caption, parent), left, top, width, 225);
    box->setToolTip(toolTip);
    // Opaque, so that a box standing on a frame's top edge hides the line behind its text.
    box->setAutoFillBackground(true);
    return box;
}

// The field's three time parts as plain whole numbers.
void showTime(int time, forms::TextBox* hours, forms::TextBox* minutes, forms::TextBox* seconds) {
    // 3725 seconds shows as 1, 2 and 5: 3725/3600 = 1; 3725/60 = 62 and 62 % 60 = 2; 3725 % 60 =
    // 5.
    hours->setText(QString::number(time / 3600));
    minutes->setText(QString::number(time / 60 % 60));
    seconds->setText(QString::number(time % 60));
}

// A time made of three fields, each a 16-bit whole number (halves to even); values beyond
// a field's range carry over as a clock does. No value when any field does not convert.
std::optional<int> readTime(const forms::TextBox* hours, const forms::TextBox* minutes,
                            const forms::TextBox* seconds) {
    const auto h = settings::parseInt16(hours->text());
    const auto m = settings::parseInt16(minutes->text());
    const auto s = settings::parseInt16(seconds->text());
    // One field that fails to convert discards the whole time, so Save keeps the stored one rather
    // than mixing parts.
    if (!h || !m || !s) return std::nullopt;
    // The sum is built in 64 bits before wrapTime sees it; for example, 1 h 2 min 5 s gives 3725.
    return settings::wrapTime(std::int64_t(*h) * 3600 + std::int64_t(*m) * 60 + *s);
}

}  // namespace

// The flags leave a title bar with only a close button, and together with setFixedSize the dialog
// cannot be resized.
Prefs::Prefs(QWidget* owner, std::function<void()> UpdateTime)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_updateTime(std::move(UpdateTime)) {
    //: The console's window title; keep the blank before it.
    setWindowTitle(tr(" Timer Console"));
    setWindowIcon(forms::pngIcon(QStringLiteral(":/console/console.png")));
    setFont(tahoma(8.25));
    setFixedSize(forms::twipsToPixels(4635), forms::twipsToPixels(4845));

    // Each frame names its time fields with these.
    const QString hours = tr("Hours");
    const QString minutes = tr("Minutes");
    const QString seconds = tr("Seconds");

    // StoredPrefs supplies the buttons and the banner labels; every other control is placed here
    // by hand, in the order of the header's list.
    const PrefsDefinition& stored = StoredPrefs();
    txtPausedMessage = textBox(this, 2490, 3660, 2025, "-PAUSED-", 12,
                               tr("message displayed when timer is paused"));
    cmdSave = forms::loadControl<gxButton>(this, stored.cmdSave);

    Frame2 = place(new forms::Frame(QString(), this), 90, 2430, 4455, 765);
    txtWarnMins = timeField(Frame2, 1380, 330, "1", 3, tr("minutes left when warning is sounded"));
    txtWarnSecs = timeField(Frame2, 2580, 330, "0", 3, tr("seconds left when warning is sounded"));
    txtWarnHrs = timeField(Frame2, 240, 330, "0", 3, tr("hours left when warning is sounded"));
    //: "Sound" as a verb: the check box standing as the warning frame's caption; the three
    //: time fields follow.
    chkIsWarning = checkBox(Frame2, 150, 0, 1875, tr("Sound Warning At"),
                            tr("sound warning at specified time"));
    chkIsWarning->setChecked(true);
    chkIsWarning->setFont(tahoma(8.25, true));
    // Slot 0 is never used; EnableWarning and ConnectAccessibility address only slots 1 to 3.
    lblWarn[0] = nullptr;
    lblWarn[2] = fittedLabel(Frame2, 1920, 375, 555, 195, minutes, false);
    lblWarn[3] = fittedLabel(Frame2, 3120, 375, 600, 195, seconds, false);
    lblWarn[1] = fittedLabel(Frame2, 780, 375, 420, 195, hours, false);

    txtTimesUpMessage = textBox(this, 2490, 3300, 2025, "TIME'S UP!", 12,
                                tr("standard message displayed when timer reaches zero"));

    gxLabel1 = forms::loadControl<gxLabel>(this, stored.gxLabel1);
    // The two inner banner labels and the picture are children of gxLabel1, so their twips count
    // from the banner's corner.
    gxLabel3 = forms::loadControl<gxLabel>(gxLabel1, stored.gxLabel3);
    gxLabel2 = forms::loadControl<gxLabel>(gxLabel1, stored.gxLabel2);
    pic = onBanner(place(new QLabel(gxLabel1), 60, 30, 480, 480));
    const QPixmap clock = QPixmap::fromImage(forms::readPng(QStringLiteral(":/console/clock.png")));
    pic->setPixmap(clock);
    pic->resize(clock.size());
    pic->setAutoFillBackground(true);
    QPalette picPalette = pic->palette();
    picPalette.setColor(QPalette::Window, forms::toQColor(12582912));
    pic->setPalette(picPalette);
    // Form_Load replaces this caption with the version from about::VersionMajor and VersionMinor.
    lblVer = bannerLabel(gxLabel1, 2775, 240, 570, 375, "v2.0", 65280, tahoma(15.75));
    lblVer->setTextAlignment(forms::Label::RightJustify);
    // The program's name in two colours, the same in every language.
    Label9 = bannerLabel(gxLabel1, 2460, 30, 810, 375, "Timer", 16711935, tahoma(15.75));
    Label8 = bannerLabel(gxLabel1, 1035, 30, 1350, 375, "Vandrelix", 255, tahoma(15.75));
    //: The credit under the program's name on the console's banner; %1 is the maker's name.
    Label7 = bannerLabel(gxLabel1, 3180, 660, 1095, 195, tr("by %1").arg(about::Maker), 65280,
                         tahoma(8.25, true));

    //: The frame around the set time's three fields; keep the blank after it.
    Frame1 = place(new forms::Frame(tr("Countdown From "), this), 90, 1290, 4455, 1035);
    Frame1->setCaptionFont(tahoma(8.25, true));
    txtSeconds = timeField(Frame1, 2580, 300, "0", 0, tr("set seconds"));
    txtMinutes = timeField(Frame1, 1350, 300, "15", 0, tr("set minutes"));
    txtHours = timeField(Frame1, 240, 300, "0", 0, tr("set hours"));
    // The preview's text matches the default fields 0, 15 and 0; Form_Load and NormaliseField
    // replace it.
    lblSetTime = label(Frame1, 30, 690, 4395, 255, "0:15:00");
    lblSetTime->setBackColor(65535);
    lblSetTime->setForeColor(0);
    lblSetTime->setTextAlignment(forms::Label::Center);
    lblSetTime->setFont(forms::windowFont(QStringLiteral("Arial"), 9.75, true));
    Label6 = fittedLabel(Frame1, 3120, 345, 600, 195, seconds, true);
    Label5 = fittedLabel(Frame1, 1890, 345, 555, 195, minutes, true);
    Label4 = fittedLabel(Frame1, 780, 345, 420, 195, hours, true);

    txtMessage =
        textBox(this, 2490, 4020, 2025, "Your time has expired!", 60, tr("custom popup message"));
    chkIsPopMessage = checkBox(this, 150, 4050, 2355, tr("Popup message at times-up:"),
                               tr("popup a message after time has elapsed"));
    cmdCancel = forms::loadControl<gxButton>(this, stored.cmdCancel);
    Label1 = captionBefore(this, 1290, 3690, 1170, tr("Pause message:"));
    Label12 = captionBefore(this, 1065, 3330, 1395, tr("Time's up message:"));

    // Each adjacent pair is chained with setTabOrder, so Tab runs from the countdown fields
    // through the warning and the messages to the buttons.
    QWidget* order[] = {txtHours,         txtMinutes,      txtSeconds,  chkIsWarning,
                        txtWarnHrs,       txtWarnMins,     txtWarnSecs, txtTimesUpMessage,
                        txtPausedMessage, chkIsPopMessage, txtMessage,  cmdSave,
                        cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(cmdSave, &gxButton::Click, this, &Prefs::cmdSave_Click);
    connect(cmdCancel, &gxButton::Click, this, &Prefs::cmdCancel_Click);
    connect(chkIsWarning, &QCheckBox::toggled, this, &Prefs::chkIsWarning_Click);
    connect(chkIsPopMessage, &QCheckBox::toggled, this, &Prefs::chkIsPopMessage_Click);
    connect(txtHours, &forms::TextBox::LostFocus, this, &Prefs::txtHours_LostFocus);
    connect(txtMinutes, &forms::TextBox::LostFocus, this, &Prefs::txtMinutes_LostFocus);
    connect(txtSeconds, &forms::TextBox::LostFocus, this, &Prefs::txtSeconds_LostFocus);
    connect(txtWarnHrs, &forms::TextBox::LostFocus, this, &Prefs::txtWarnHrs_LostFocus);
    connect(txtWarnMins, &forms::TextBox::LostFocus, this, &Prefs::txtWarnMins_LostFocus);
    connect(txtWarnSecs, &forms::TextBox::LostFocus, this, &Prefs::txtWarnSecs_LostFocus);
    // Comes after every control exists, because it names the fields after their labels and frames.
    ConnectAccessibility();

    // The countdown's hours field takes the focus first when the dialog opens.
    txtHours->setFocus();
}

void Prefs::Show(QWidget* owner, std::function<void()> UpdateTime) {
    // The dialog lives on the stack, so each opening gets fresh controls. Form_Load places and
    // fills it before exec shows it and blocks until it closes.
    Prefs dialog(owner, std::move(UpdateTime));
    dialog.Form_Load();
    dialog.exec();
}

void Prefs::Form_Load() {
    // Where "PrefLeft" or "PrefTop" does not read as a place, that edge centres the dialog
    // on the main window's screen. With several monitors that is the one the strip stands
    // on, and so is a stored place on none of them (its monitor gone).
    const bool several = forms::severalMonitors() && parentWidget();
    // With one monitor, the owner's own screen is used, or the primary screen when there is no
    // owner.
    const QScreen* screen = several ? forms::screenUnder(parentWidget()->window()->geometry())
                            : parentWidget() ? parentWidget()->screen()
                                             : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Each edge is checked on its own: a valid PrefLeft with an unreadable PrefTop keeps the
    // stored x and centres y. A value that does not parse, or does not fit the pixel range, yields
    // no value.
    auto edge = [](const settings::SettingKey& key) -> std::optional<int> {
        const auto twips = settings::parseSingle(SettingsFile.GetKey(key));
        if (!twips || !forms::fitsPixelRange(*twips)) return std::nullopt;
        return forms::twipsToPixels(*twips);
    };
    const QPoint centred = area.center() - QPoint(width() / 2, height() / 2);
    move(edge(settings::keys::PrefLeft).value_or(centred.x()),
         edge(settings::keys::PrefTop).value_or(centred.y()));
    // The test runs on the moved dialog's whole rectangle, and only when several monitors are
    // present; a place on none of them falls back to centred on both axes.
    if (several && forms::onNoMonitor(QRect(pos(), size()), forms::monitors())) move(centred);

    lblVer->setCaption(QStringLiteral("v%1.%2").arg(about::VersionMajor).arg(about::VersionMinor));
    // Taken before any field is edited; Save restarts the countdown only when it had not yet moved
    // from its set time.
    m_resetOnSave = State.RemainingTime == State.SetTime;
    txtTimesUpMessage->setText(State.TimesUpMessage);
    txtPausedMessage->setText(State.PausedMessage);
    chkIsPopMessage->setChecked(State.IsPopMessage);
    txtMessage->setText(State.PopMessage);
    // Set directly because setChecked emits toggled only on a change: the box starts unchecked, so
    // a stored false would never reach chkIsPopMessage_Click.
    txtMessage->setEnabled(State.IsPopMessage);
    chkIsWarning->setChecked(State.IsWarning);
    showTime(State.WarnTime, txtWarnHrs, txtWarnMins, txtWarnSecs);
    // Called directly for the same reason: the box starts checked, so a stored IsWarning of true
    // sends no toggled signal.
    EnableWarning(State.IsWarning);
    showTime(State.SetTime, txtHours, txtMinutes, txtSeconds);
    // Here the preview comes from formatTime; NormaliseField later rebuilds it from the fields
    // with FormatWhole.
    lblSetTime->setCaption(settings::formatTime(State.SetTime));
}

void Prefs::EnableWarning(bool on) {
    // Fields and captions are switched together, so a disabled warning greys its whole row.
    for (QWidget* field : {txtWarnHrs, txtWarnMins, txtWarnSecs}) field->setEnabled(on);
    for (int i = 1; i <= 3; ++i) lblWarn[i]->setEnabled(on);
}

void Prefs::chkIsWarning_Click() {
    EnableWarning(chkIsWarning->isChecked());
}

void Prefs::chkIsPopMessage_Click() {
    txtMessage->setEnabled(chkIsPopMessage->isChecked());
}

void Prefs::NormaliseField(forms::TextBox* field, double largest, bool rebuildsPreview) {
    // Example for minutes (largest 59): " 7 5" reads 75, is written back as "75" and then clamped
    // to "59"; "-3" becomes "0"; "&H1F" becomes "31"; text with no number becomes "0".
    const double number = console::ReadNumber(field->text());
    // A number beyond a double's range keeps its text, which then reads as out of range.
    if (std::isfinite(number)) field->setText(console::WriteNumber(number));
    // Each step re-reads the field's current text, so an infinite value kept above still compares
    // greater than largest and is replaced by it: "1E400" in hours becomes "23".
    if (console::ReadNumber(field->text()) > largest) field->setText(console::WriteNumber(largest));
    if (console::ReadNumber(field->text()) < 0) field->setText(QStringLiteral("0"));
    if (!rebuildsPreview) return;
    // The preview is rebuilt from all three countdown fields, not just this one. Hours 0, minutes
    // 7.5 and seconds 9 show as "0:08:09", since FormatWhole rounds halves away from zero and pads
    // minutes and seconds to two digits.
    lblSetTime->setCaption(console::FormatWhole(console::ReadNumber(txtHours->text()), 1) + u':' +
                           console::FormatWhole(console::ReadNumber(txtMinutes->text()), 2) + u':' +
                           console::FormatWhole(console::ReadNumber(txtSeconds->text()), 2));
}

void Prefs::txtHours_LostFocus() {
    // Hours are capped at 23, and minutes and seconds at 59; only the countdown fields rebuild the
    // preview.
    NormaliseField(txtHours, 23, true);
}
void Prefs::txtMinutes_LostFocus() {
    NormaliseField(txtMinutes, 59, true);
}
void Prefs::txtSeconds_LostFocus() {
    NormaliseField(txtSeconds, 59, true);
}
void Prefs::txtWarnHrs_LostFocus() {
    NormaliseField(txtWarnHrs, 23, false);
}
void Prefs::txtWarnMins_LostFocus() {
    NormaliseField(txtWarnMins, 59, false);
}
void Prefs::txtWarnSecs_LostFocus() {
    NormaliseField(txtWarnSecs, 59, false);
}

void Prefs::cmdSave_Click() {
    using settings::formatTime;
    using settings::formatTruth;
    namespace keys = settings::keys;
    // NormaliseField has already tidied the fields, but parseInt16 may still reject a text, and
    // State then keeps its previous time.
    if (const auto time = readTime(txtHours, txtMinutes, txtSeconds)) State.SetTime = *time;
    if (const auto time = readTime(txtWarnHrs, txtWarnMins, txtWarnSecs)) State.WarnTime = *time;
    State.TimesUpMessage = txtTimesUpMessage->text();
    State.PausedMessage = txtPausedMessage->text();
    State.IsPopMessage = chkIsPopMessage->isChecked();
    State.PopMessage = txtMessage->text();
    State.IsWarning = chkIsWarning->isChecked();
    // RemainingTime is set before m_updateTime runs, so the main window shows the new set time;
    // the countdown is then stopped.
    if (m_resetOnSave) {
        State.RemainingTime = State.SetTime;
        if (m_updateTime) m_updateTime();
        State.IsTicking = false;
    }
    // The file is written from State after the reset, so it holds the same values the program now
    // uses.
    SettingsFile.SaveKey(keys::SetTime, formatTime(State.SetTime));
    SettingsFile.SaveKey(keys::WarnTime, formatTime(State.WarnTime));
    SettingsFile.SaveKey(keys::TimesUpMessage, State.TimesUpMessage);
    SettingsFile.SaveKey(keys::PausedMessage, State.PausedMessage);
    SettingsFile.SaveKey(keys::IsPopMessage, formatTruth(State.IsPopMessage));
    SettingsFile.SaveKey(keys::PopMessage, State.PopMessage);
    SettingsFile.SaveKey(keys::IsWarning, formatTruth(State.IsWarning));
    // accept goes through done, which saves the dialog's place before it closes.
    accept();
}

void Prefs::cmdCancel_Click() {
    reject();
}

void Prefs::done(int result) {
    // The flag limits Form_Unload to one run even if done is entered more than once; the Cancel
    // flag it passes is never read afterwards, so no close is refused.
    if (!m_unloaded) {
        m_unloaded = true;
        bool Cancel = false;
        Form_Unload(Cancel);
    }
    QDialog::done(result);
}

void Prefs::Form_Unload(bool&) {
    // The place is stored in twips as a Single, the form that edge() in Form_Load parses at the
    // next opening.
    SettingsFile.SaveKey(settings::keys::PrefLeft,
                         settings::formatSingle(float(forms::pixelsToTwips(x()))));
    SettingsFile.SaveKey(settings::keys::PrefTop,
                         settings::formatSingle(float(forms::pixelsToTwips(y()))));
}
