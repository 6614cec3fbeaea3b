// The message to the speaker on screen: the line under the big time in full screen and the
// banner under the compact strip. The speaker dismisses either with a click.
#include "global/mGlobal.h"
#include "main/Main.h"
#include "main/MainLayout.h"
#include "main/MessageBanner.h"
#include "main/MessageLine.h"

#include <QAction>

using mGlobal::State;

void Main::ConnectMessage() {
    messageLine = new countdown::MessageLine(this);
    messageLine->hide();
    messageBanner = new countdown::MessageBanner(*this);
    connect(messageLine, &countdown::MessageLine::dismissed, this, &Main::dismissMessage);
    connect(this, &Main::MessageChanged, this, &Main::ShowMessageLines);
    connect(mnuOnTop, &QAction::triggered, messageBanner, &countdown::MessageBanner::follow);
}

void Main::ShowMessageLines() {
    // Shown, hidden and dismissed all tell of a change; only a message shown is new.
    if (messageShows()) {
        messageLine->showText(m_message, m_messageFlashes);
        messageBanner->line()->showText(m_message, m_messageFlashes);
        (State.IsFullScreen ? messageLine : messageBanner->line())->announce();
    }
    // The time gives the message room under it, and takes it back.
    if (State.IsFullScreen) mGlobal::SetLayout(*this, true);
    messageBanner->follow();
}
