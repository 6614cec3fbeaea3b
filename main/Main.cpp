/*
 * Builds the borderless tool window that holds the countdown strip, then loads its settings and
 * places it on screen. The constructor creates the labels and the button strip from their stored
 * definitions, paints them black, and connects the clock timer, the flash timer and the buttons.
 * Form_Load reads every setting into mGlobal::State, sets the menu checks to match, and lays the
 * window out. Places and sizes go in and out in twips, converted to pixels by forms; closing the
 * window saves its place (outside full screen) and ends the application.
 */
#include "main/Main.h"

#include "forms/FirstFrame.h"
#include "forms/Monitors.h"
#include "forms/Png.h"
#include "forms/Screen.h"
#include "forms/StoredControl.h"
#include "forms/Units.h"
#include "forms/WindowPlace.h"
#include "global/mGlobal.h"
#include "main/MainDefinition.h"
#include "main/MainLayout.h"
#include "settings/ValueForms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <cmath>
#include <optional>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// The strip's buttons keep their tab stop off, so they never show a focus rectangle, even
// with the focus (MainKeys.cpp).
gxButton* loadStripButton(QWidget* parent, const forms::StoredControl& stored) {
    // The stored definition gives the button its place and look, inside parent.
    gxButton* button = forms::loadControl<gxButton>(parent, stored);
    button->setTabStop(false);
    return button;
}

void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    // A child widget fills its background only with auto-fill on; without it the black Window
    // colour would not be drawn.
    widget->setAutoFillBackground(true);
}

template <typename T, typename Parse>
void ReadSetting(T& variable, const settings::SettingKey& key, Parse parse) {
    // A text that does not convert leaves the variable as it was.
    if (const auto value = parse(SettingsFile.GetKey(key))) variable = *value;
}

std::optional<QString> asText(const QString& text) {
    // Never fails, so a text setting is taken as it is stored.
    return text;
}

}  // namespace

Main::Main(const WallClock& clock)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), m_clock(clock) {
    setWindowTitle(QStringLiteral("Vandrelix Timer"));
    // The first frame has no use for the icon, and reading it would delay it.
    forms::afterFirstFrame(*this, [this] {
        setWindowIcon(forms::pngIcon(QStringLiteral(":/app/vandrelix-timer.png")));
    });
    paintBlack(this);
    const QFont windowFont = forms::windowFont(QStringLiteral("Arial"), 18, true);
    setFont(windowFont);

    const MainDefinition& stored = StoredMain();
    gxlLogo = forms::loadControl<gxLabel>(this, stored.gxlLogo);
    // The logo starts hidden.
    gxlLogo->hide();
    lblTimerBig = forms::loadControl<gxLabel>(this, stored.lblTimerBig);
    lblBgText = forms::loadControl<gxLabel>(this, stored.lblBgText);

    pic1 = new QWidget(lblBgText);
    // In twips, inside lblBgText: 420 down, 2355 wide and 165 high, under the time label's
    // 390-twip height.
    pic1->setGeometry(forms::twipsToPixels(0, 420, 2355, 165));
    paintBlack(pic1);
    bExit = loadStripButton(pic1, stored.bExit);
    bGo = loadStripButton(pic1, stored.bGo);
    bPause = loadStripButton(pic1, stored.bPause);
    bReset = loadStripButton(pic1, stored.bReset);

    // A plain label draws on its parent rather than in a window of its own, so the button
    // strip on the same parent always stands above it.
    lblTimer = new QLabel(QStringLiteral("0:15:00"), lblBgText);
    lblTimer->setTextFormat(Qt::PlainText);
    lblTimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTimer->setFont(windowFont);
    lblTimer->setToolTip(StripTip());
    lblTimer->setGeometry(forms::twipsToPixels(2370, 0, 1185, 390));
    lblTimer->stackUnder(pic1);
    lblTimer->hide();
    ShowStage(countdown::Stage::Normal);
    tFlash.setSingleShot(true);

    // t_Timer runs once at each change of the wall clock's second while t is on.
    connect(&t, &ClockTimer::timeout, this, &Main::t_Timer);
    connect(&tFlash, &QTimer::timeout, this, &Main::tFlash_Timer);
    connect(bExit, &gxButton::Click, this, &Main::bExit_Click);
    connect(bGo, &gxButton::Click, this, &Main::bGo_Click);
    connect(bPause, &gxButton::Click, this, &Main::bPause_Click);
    connect(bReset, &gxButton::Click, this, &Main::bReset_Click);
    BuildMenu();
    ConnectMouse();
    ConnectKeys();
    ConnectAccessibility();
    ConnectMessage();

    // A default place in twips for the strip.
    Move(15, 15, 3585, 1995);
    forms::keepPlaceWhenShown(*this);
    // KeepOnMonitors runs whenever the set of monitors changes.
    forms::watchMonitors(this, [this] { KeepOnMonitors(); });
}

void Main::Form_Load() {
    using namespace settings;
    // The path has to be set before reading begins; the Hold lasts until Form_Load returns.
    SettingsFile.setINIfile(mGlobal::SettingsPath());
    const clsINIFunctions::Hold reading(SettingsFile);

    ReadSetting(State.SetTime, keys::SetTime, parseTime);
    ReadSetting(State.IsOnTop, keys::IsOnTop, parseTruth);
    ReadSetting(State.IsFullScreen, keys::IsFullScreen, parseTruth);
    ReadSetting(State.IsPopMessage, keys::IsPopMessage, parseTruth);
    ReadSetting(State.PopMessage, keys::PopMessage, asText);
    ReadSetting(State.TimesUpMessage, keys::TimesUpMessage, asText);
    ReadSetting(State.PausedMessage, keys::PausedMessage, asText);
    ReadSetting(State.IsWarning, keys::IsWarning, parseTruth);
    ReadSetting(State.WarnTime, keys::WarnTime, parseTime);
    ReadSetting(State.IsSticky, keys::IsSticky, parseTruth);
    ReadSetting(State.StickyDistance, keys::StickyDistance, parseInt32);
    ReadSetting(State.IsSilent, keys::IsSilent, parseTruth);
    ReadSetting(State.IsOvertime, keys::IsOvertime, parseTruth);
    ReadSetting(State.IsCaution, keys::IsCaution, parseTruth);
    ReadSetting(State.CautionTime, keys::CautionTime, parseTime);
    ReadSetting(State.TimeColour, keys::TimeColour, parseColour);
    ReadSetting(State.CautionColour, keys::CautionColour, parseColour);
    ReadSetting(State.WarningColour, keys::WarningColour, parseColour);
    // Without its own stored key, overtime shows in the warning colour; a stored OvertimeColour
    // overrides it.
    State.OvertimeColour = State.WarningColour;
    ReadSetting(State.OvertimeColour, keys::OvertimeColour, parseColour);
    ReadSetting(State.FlashAt, keys::FlashAt, parseFlashAt);
    ReadSetting(State.StripScale, keys::StripScale, parseStripScale);

    // The menu checks follow the values just read, stored or default.
    mnuFullScreen->setChecked(State.IsFullScreen);
    mnuOnTop->setChecked(State.IsOnTop);
    mnuSticky->setChecked(State.IsSticky);
    mnuShhhh->setChecked(State.IsSilent);
    mnuOvertime->setChecked(State.IsOvertime);
    MarkSignals();

    mGlobal::SetLayout(*this, State.IsFullScreen);
    mGlobal::SetOnTop(*this, State.IsOnTop);
    // Readies the countdown at the set time just read.
    bReset_Click();
    // Only large values are capped; smaller values stay as read.
    if (State.StickyDistance > 1500) State.StickyDistance = 1500;
    BringOntoScreen();
}

void Main::BringOntoScreen() {
    // A strip wholly on any monitor stays; the one-screen rule would pull one left on a
    // second monitor back onto the first.
    if (forms::severalMonitors()) {
        PlaceOnMonitors();
        return;
    }
    const double screenWidth = forms::Screen::Width(), screenHeight = forms::Screen::Height();
    if (Left() < 0) Move(0, Top(), Width(), Height());
    // For example, a 3585-twip strip with left 17000 on a 19200-twip screen moves to 15615. This
    // check runs after the left-edge check, so it decides the place of a strip wider than the
    // screen.
    if (Left() > screenWidth - Width()) Move(screenWidth - Width(), Top(), Width(), Height());
    if (Top() < 0) Move(Left(), 0, Width(), Height());
    if (Top() > screenHeight - Height()) Move(Left(), screenHeight - Height(), Width(), Height());
}

void Main::bExit_Click() {
    // Goes through closeEvent, so EXIT and any other close save the place the same way.
    close();
}

void Main::closeEvent(QCloseEvent* event) {
    bool Cancel = false;
    Form_Unload(Cancel);
    // Accepted whatever Form_Unload does with Cancel, which it does not read.
    event->accept();
}

void Main::Form_Unload(bool&) {
    // Only a strip outside full screen has a place to remember; a full-screen session keeps the
    // one stored before it.
    if (!State.IsFullScreen) SavePlace();
    QCoreApplication::exit(0);
}

void Main::SavePlace() {
    // Saved as single-precision text, in twips.
    SettingsFile.SaveKey(settings::keys::Left, settings::formatSingle(float(Left())));
    SettingsFile.SaveKey(settings::keys::Top, settings::formatSingle(float(Top())));
}

// Each of the four reports the geometry in twips.
double Main::Left() const {
    return forms::pixelsToTwips(x());
}
double Main::Top() const {
    return forms::pixelsToTwips(y());
}
double Main::Width() const {
    return forms::pixelsToTwips(width());
}
double Main::Height() const {
    return forms::pixelsToTwips(height());
}

void Main::Move(double left, double top, double width, double height) {
    // A value outside the pixel range, or a negative size, leaves the geometry as it was and skips
    // Dock.
    if (!forms::fitsPixelRange(left) || !forms::fitsPixelRange(top) ||
        !forms::fitsPixelRange(width) || !forms::fitsPixelRange(height) || width < 0 || height < 0)
        return;
    setGeometry(forms::twipsToPixels(left, top, width, height));
    // A hidden window hears of its new size only when it is shown; dock now.
    Dock();
}

void Main::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Dock();
}

void Main::Dock() {
    // The background label spans the full width at the top, at its own height; the logo spans it
    // along the bottom edge.
    lblBgText->setGeometry(0, 0, width(), lblBgText->height());
    gxlLogo->setGeometry(0, height() - gxlLogo->height(), width(), gxlLogo->height());
}

QString Main::StripTip() {
    return tr("right-click to show console");
}

void Main::ShowInTimeLabels(const QString& text) {
    // Both labels get the same text, so the time is current whichever layout shows.
    lblTimer->setText(text);
    lblTimerBig->setCaption(text);
}
