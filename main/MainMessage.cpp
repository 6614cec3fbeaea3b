// The message to the speaker, as the bus, the page and the command line send it; the banner
// and the full-screen line show it.
#include "main/Main.h"
#include "main/SpeakerMessage.h"

#include <QDateTime>

bool Main::showMessage(const QString& text, bool flash, QString* error) {
    if (const QString fault = countdown::messageFault(text); !fault.isEmpty()) {
        if (error) *error = fault;
        return false;
    }
    m_message = text;
    m_messageFlashes = flash;
    m_messageDismissed.reset();
    emit MessageChanged();
    emit ClockChanged();
    return true;
}

void Main::hideMessage() {
    if (m_message.isEmpty()) return;
    m_message.clear();
    m_messageFlashes = false;
    m_messageDismissed.reset();
    emit MessageChanged();
    emit ClockChanged();
}

void Main::dismissMessage() {
    if (m_message.isEmpty() || m_messageDismissed) return;
    m_messageDismissed = QDateTime::fromMSecsSinceEpoch(m_clock.EpochMs(), m_clock.Zone()).time();
    emit MessageChanged();
    emit ClockChanged();
}
