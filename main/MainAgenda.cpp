// The agenda in the window: the segment, the next one and the agenda's over or under in full
// screen, and the segment and the next one on the strip's tooltip.
#include "global/mGlobal.h"
#include "main/AgendaLine.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "main/Rundown.h"
#include "settings/ValueForms.h"

using mGlobal::State;

namespace {

QString overUnderText(int seconds) {
    //: the agenda runs later than planned by this time
    if (seconds > 0) return Main::tr("+%1 over").arg(settings::formatTime(seconds));
    //: the agenda runs earlier than planned by this time
    if (seconds < 0) return Main::tr("%1 under").arg(settings::formatTime(-seconds));
    //: the agenda runs as planned
    return Main::tr("on time");
}

}  // namespace

void Main::setRundown(countdown::Rundown& rundown) {
    m_rundown = &rundown;
    if (!agendaTitle) {
        //: the name a screen reader gives the line with the agenda's segment now running
        agendaTitle = new countdown::AgendaLine(tr("Segment"), this);
        //: the name a screen reader gives the line with the segment after it
        agendaNext = new countdown::AgendaLine(tr("Next segment"), this);
        //: the name a screen reader gives the line with how far the agenda runs ahead or behind
        agendaOverUnder = new countdown::AgendaLine(tr("Over or under"), this);
        for (QWidget* line : {agendaTitle, agendaNext, agendaOverUnder}) line->hide();
        // The over or under moves with the clock once a run is over.
        connect(this, &Main::ClockChanged, this, &Main::ShowAgenda);
    }
    rundown.onChange(this, [this] { ShowAgenda(); });
    ShowAgenda();
}

bool Main::agendaShows() const {
    return m_rundown && agendaTitle && m_rundown->isLoaded() && m_rundown->current() >= 0;
}

void Main::ShowAgenda() {
    const bool shows = agendaShows();
    QString title, next, description;
    if (shows) {
        const QList<countdown::RundownSegment> segments = m_rundown->segments();
        const int current = m_rundown->current();
        title = segments[current].title;
        const QString number = QString::number(current + 1);
        const QString count = QString::number(segments.size());
        if (current + 1 < segments.size()) {
            const countdown::RundownSegment& following = segments[current + 1];
            //: the next segment's title, then how long it is planned to run
            next = tr("Next: %1 %2").arg(following.title, following.planned);
            //: the segment's title, its number, how many there are, and the next one's title
            description = tr("%1 (%2 of %3) — next: %4").arg(title, number, count, following.title);
        } else {
            //: the segment's title, its number and how many there are
            description = tr("%1 (%2 of %3)").arg(title, number, count);
        }
        // The hint stays, for the screen reader too; the titles are the file's text, never
        // markup.
        description += u'\n' + StripTip();
    }
    // This runs at every change of the clock: a screen reader hears of the description only
    // when it changes.
    if (description != lblTimer->accessibleDescription()) {
        lblTimer->setToolTip(description.isEmpty()
                                 ? StripTip()
                                 : QStringLiteral("<p style='white-space:pre'>%1</p>")
                                       .arg(description.toHtmlEscaped()));
        lblTimer->setAccessibleDescription(description);
    }
    if (!agendaTitle) return;
    agendaTitle->setText(title);
    agendaNext->setText(next);
    agendaOverUnder->setText(shows ? overUnderText(m_rundown->overUnder()) : QString());
    // The lines take room from the time and the message: they come and go with a new layout.
    if (State.IsFullScreen && shows != agendaTitle->isVisibleTo(this))
        mGlobal::SetLayout(*this, true);
}
