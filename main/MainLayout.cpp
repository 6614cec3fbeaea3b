// The countdown window's two layouts: the compact strip at its remembered place and chosen
// size, and the whole screen above a task-bar strip with the time in large type.
#include "main/MainLayout.h"
#include "forms/Monitors.h"
#include "forms/Screen.h"
#include "forms/Units.h"
#include "global/mGlobal.h"
#include "main/AgendaLine.h"
#include "main/BigTimeFont.h"
#include "main/Main.h"
#include "main/MainDefinition.h"
#include "main/MessageBanner.h"
#include "main/MessageLine.h"
#include "settings/ValueForms.h"

#include <QPointF>
#include <algorithm>
#include <optional>
#include <utility>

using mGlobal::SettingsFile;
using mGlobal::State;

namespace {

// With a message in full screen, the time keeps this share of its height and the message
// has the rest below it, in type at most this share of the time's.
constexpr double TimeShareWithMessage = 0.6;
constexpr double MessageShareOfTime = 0.5;
// With an agenda and a message, the message has this share of the room under the time and the
// agenda's lines the rest; the next segment has this share of theirs, the over or under the
// rest, in type at most half the next's.
constexpr double MessageShareWithAgenda = 0.6;
constexpr double NextShareOfAgenda = 0.65;
// The title label's height in full screen, in twips: the segment's title goes under it.
constexpr double FullScreenTitleHeight = 1200;

// The compact strip's own size, and the button strip's on the title label, in twips.
constexpr double StripWidth = 2450, StripHeight = 630;
constexpr double ButtonsWidth = 2355, ButtonsHeight = 165;

void movePicture(QWidget* picture, double left, double top, double scale = 1) {
    picture->move(forms::zoomed(forms::twipsToPixels(left, top, 0, 0), scale).topLeft());
}

void moveToPixels(Main& form, const QRect& place) {
    form.Move(forms::pixelsToTwips(place.x()), forms::pixelsToTwips(place.y()),
              forms::pixelsToTwips(place.width()), forms::pixelsToTwips(place.height()));
}

// "Left" and "Top" in twips; empty when either is not a number. A place the window system
// cannot hold lies far beyond every monitor: it becomes the monitors' outer edge on that
// side, from where the strip comes onto a monitor as from any other place off them.
std::optional<QPointF> savedStripPlace() {
    using namespace settings;
    const auto left = parseSingle(SettingsFile.GetKey(keys::Left));
    const auto top = parseSingle(SettingsFile.GetKey(keys::Top));
    if (!left || !top) return std::nullopt;
    QRect span;
    for (const QRect& monitor : forms::monitors()) span |= monitor;
    const auto withinReach = [](double twips, int lowEdge, int highEdge) {
        if (forms::fitsPixelRange(twips)) return twips;
        return forms::pixelsToTwips(twips < 0 ? lowEdge : highEdge);
    };
    return QPointF(withinReach(*left, span.left(), span.right()),
                   withinReach(*top, span.top(), span.bottom()));
}

// The saved place's top-left corner in pixels.
std::optional<QPoint> savedStripCorner() {
    const auto place = savedStripPlace();
    if (!place) return std::nullopt;
    return QPoint(forms::twipsToPixels(place->x()), forms::twipsToPixels(place->y()));
}

// The compact strip's size in pixels at the chosen scale: its own size zoomed as the
// controls on it are, so that it holds them exactly.
QSize stripSize() {
    return forms::zoomed(forms::twipsToPixels(0, 0, StripWidth, StripHeight).size(),
                         State.StripScale);
}

// The compact strip's place, in pixels: where it stands, or while it is not showing, where
// the compact layout would bring it back to.
QRect stripPlace(const Main& form) {
    if (form.lblTimer->isVisibleTo(&form)) return form.geometry();
    if (const auto corner = savedStripCorner()) return {*corner, stripSize()};
    return form.geometry();
}

// The title label, the button strip and its buttons drawn at that scale, each at its stored
// place on its parent; the title label keeps the window's width.
void scaleStrip(Main& form, double scale) {
    form.lblBgText->setZoom(scale);
    form.lblBgText->setGeometry(0, 0, form.width(), form.lblBgText->height());
    form.pic1->resize(
        forms::zoomed(forms::twipsToPixels(0, 0, ButtonsWidth, ButtonsHeight).size(), scale));
    const MainDefinition& stored = StoredMain();
    const std::pair<gxButton*, const forms::StoredControl*> buttons[] = {
        {form.bExit, &stored.bExit},
        {form.bGo, &stored.bGo},
        {form.bPause, &stored.bPause},
        {form.bReset, &stored.bReset}};
    for (const auto& [button, place] : buttons) {
        button->setZoom(scale);
        button->Move(place->left, place->top, place->width, place->height);
    }
}

// What full screen fills, in pixels: the screen from its corner or, with several monitors,
// the monitor that holds the strip's centre, so the big time can go to a projector.
QRect fullScreenArea(const Main& form) {
    const QRect screen =
        forms::twipsToPixels(0, 0, forms::Screen::Width(), forms::Screen::Height());
    if (!forms::severalMonitors()) return screen;
    const QList<QRect> monitors = forms::monitors();
    const qsizetype monitor = forms::monitorHolding(stripPlace(form), monitors);
    return monitor >= 0 ? monitors[monitor] : screen;
}

// A message under the time in full screen, in the time's font at a size that fits the room
// the time leaves it down to bottom.
void placeMessageLine(Main& form, QFont font, int bottom) {
    const int top = form.lblTimerBig->geometry().bottom() + 1;
    const QRect area(0, top, form.width(), bottom - top);
    const QSizeF room(area.width() - 2 * countdown::MessageMarginX,
                      area.height() - 2 * countdown::MessageMarginY);
    font.setPointSizeF(
        MessageFontSize(font, form.message(), room, float(font.pointSizeF() * MessageShareOfTime)));
    form.messageLine->setFont(font);
    form.messageLine->setGeometry(area);
    form.messageLine->show();
}

void placeAgendaLine(countdown::AgendaLine* line, const QRect& area, QFont font, double share) {
    font.setPointSizeF(font.pointSizeF() * share);
    line->setGeometry(area);
    line->setLargestFont(font);
    line->show();
}

// The segment's title between the title label and the time; the next segment and the over or
// under from top down to the logo.
void placeAgendaLines(Main& form, const QFont& big, int top) {
    const int titleTop = forms::twipsToPixels(FullScreenTitleHeight);
    const int bottom = form.height() - form.gxlLogo->height();
    const int nextBottom = top + int((bottom - top) * NextShareOfAgenda);
    placeAgendaLine(form.agendaTitle,
                    QRect(0, titleTop, form.width(), form.lblTimerBig->geometry().top() - titleTop),
                    big, MessageShareOfTime);
    placeAgendaLine(form.agendaNext, QRect(0, top, form.width(), nextBottom - top), big,
                    MessageShareOfTime);
    placeAgendaLine(form.agendaOverUnder, QRect(0, nextBottom, form.width(), bottom - nextBottom),
                    big, MessageShareOfTime / 2);
}

void hideAgendaLines(Main& form) {
    for (QWidget* line : {form.agendaTitle, form.agendaNext, form.agendaOverUnder})
        if (line) line->hide();
}

void FullScreenLayout(Main& form) {
    using namespace settings;
    const QRect area = fullScreenArea(form);
    const bool message = form.messageShows();
    // The chosen size is the compact strip's alone: the title and the buttons above the big
    // time keep their own.
    scaleStrip(form, 1);
    form.lblTimer->hide();
    if (const auto taskBar = parseDouble(SettingsFile.GetKey(keys::TaskBarHeight))) {
        // A negative strip would make the window taller than the screen, and one of more
        // than half the screen would leave the time too little room.
        const double left = forms::pixelsToTwips(area.x()), top = forms::pixelsToTwips(area.y());
        const double screenHeight = forms::pixelsToTwips(area.height());
        form.Move(left, top, forms::pixelsToTwips(area.width()),
                  screenHeight - std::clamp(*taskBar, 0.0, screenHeight / 2));
    }
    const double timeShare = message ? TimeShareWithMessage : 1;
    form.lblTimerBig->Move(0, form.ScaleHeight() / 4, form.ScaleWidth(),
                           form.ScaleHeight() / 2 * timeShare);

    // Font settings the font does not take leave it as it was.
    QFont& big = form.lblTimerBig->Font();
    const QString name = SettingsFile.GetKey(keys::BigFontName);
    if (!name.trimmed().isEmpty()) big.setFamily(name);
    // The default size is measured in the font as it will be drawn, boldness included, and
    // fits the messages the label shows in place of the time as well.
    const auto bold = parseTruth(SettingsFile.GetKey(keys::BigFontBold));
    QFont drawn = big;
    if (bold) drawn.setBold(*bold);
    const float fitted = DefaultBigFontSize(drawn, {State.TimesUpMessage, State.PausedMessage},
                                            form.ScaleWidth(), form.ScaleHeight());
    if (const auto size = parseSingle(SettingsFile.GetKey(keys::BigFontSize, formatSingle(fitted)));
        size && *size > 0)
        // With a message the time is the whole time without one, made smaller with its label:
        // a stored size larger than that would be cut.
        big.setPointSizeF(message ? std::min(*size, fitted) * float(timeShare) : *size);
    if (bold) big.setBold(*bold);
    // The font is changed in place, which draws nothing by itself, and the label may already
    // show: with a message come or gone it stays where it is.
    form.lblTimerBig->Refresh();
    const int belowTime = form.lblTimerBig->geometry().bottom() + 1;
    const int aboveLogo = form.height() - form.gxlLogo->height();
    const bool agenda = form.agendaShows();
    const int messageBottom =
        agenda ? belowTime + int((aboveLogo - belowTime) * MessageShareWithAgenda) : aboveLogo;
    if (message)
        placeMessageLine(form, big, messageBottom);
    else
        form.messageLine->hide();
    if (agenda)
        placeAgendaLines(form, big, message ? messageBottom : belowTime);
    else
        hideAgendaLines(form);
    form.gxlLogo->setCaption(SettingsFile.GetKey(keys::LogoText));

    form.lblTimerBig->show();
    form.gxlLogo->show();
    form.lblBgText->setHeight(1200);
    form.lblBgText->Font().setPointSizeF(32);
    form.lblBgText->setCaptionAlignX(0);
    form.lblBgText->Refresh();
    movePicture(form.pic1, 1200, 930);
}

// The strip at the chosen scale with its top-left corner there; with no corner the window
// stays where it is, at the size it has.
void CompactLayout(Main& form, const std::optional<QPoint>& corner) {
    const double scale = State.StripScale;
    form.gxlLogo->hide();
    form.messageLine->hide();
    hideAgendaLines(form);
    scaleStrip(form, scale);
    if (corner) moveToPixels(form, QRect(*corner, stripSize()));
    // The monitor the strip was left on may have gone while the window was full screen.
    const QList<QRect> monitors = forms::monitors();
    if (forms::severalMonitors() && forms::onNoMonitor(form.geometry(), monitors))
        moveToPixels(form, forms::placeOnMonitors(form.geometry(), monitors));
    form.lblTimerBig->hide();
    form.lblTimer->show();
    form.lblTimer->setGeometry(forms::twipsToPixels(0, 0, form.ScaleWidth(), form.ScaleHeight()));
    QFont timeFont = form.lblTimer->font();
    timeFont.setPointSizeF(18 * scale);
    form.lblTimer->setFont(timeFont);
    form.lblBgText->setHeight(630);
    form.lblBgText->Font().setPointSizeF(16);
    form.lblBgText->setCaptionAlignX(2);
    form.lblBgText->Refresh();
    movePicture(form.pic1, 15, 420, scale);
}

}  // namespace

void mGlobal::SetLayout(Main& form, bool IsFullScreen) {
    if (IsFullScreen)
        FullScreenLayout(form);
    else
        CompactLayout(form, savedStripCorner());
    // The banner goes in full screen, and comes back under the strip once it is laid out.
    form.messageBanner->follow();
}

void countdown::resizeStrip(Main& form) {
    const QList<QRect> monitors = forms::monitors();
    const qsizetype under = forms::monitorUnder(form.geometry(), monitors);
    CompactLayout(form, form.geometry().topLeft());
    // A strip grown off the monitor it stood on comes back onto that one, not onto another
    // it now overlaps more.
    if (under >= 0) {
        const QRect onto = forms::movedOnto(form.geometry(), monitors[under]);
        if (onto != form.geometry()) moveToPixels(form, onto);
    }
    form.messageBanner->follow();
}
