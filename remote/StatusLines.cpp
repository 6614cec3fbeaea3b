#include "remote/StatusLines.h"

#include "settings/ValueForms.h"

namespace remote {

std::optional<QStringList> statusLines(const PropertyReader& property) {
    const auto state = property("State");
    const auto remaining = property("RemainingTime");
    // Past zero the remaining time stands at 0:00:00; the time over is what counts.
    const auto over = property("Overtime");
    if (!state || !remaining || !over) return std::nullopt;
    QString time = *remaining;
    if (*state == QLatin1String("overtime"))
        time = *over;
    else if (*state == QLatin1String("paused") && *over != settings::formatTime(0))
        time = u'+' + *over;  // as the strip shows it, so paused over is not paused at zero
    // Counting to a time of day, the end stands beside what is left of it.
    if (const auto end = property("EndTime"); end && !end->isEmpty())
        time += QStringLiteral(" until ") + *end;
    QStringList lines{settings::plainText(*state + u' ' + time)};
    // What the colour tells those who cannot see it; the normal stage goes without saying, and
    // a timer too old to tell its stage has none to add.
    if (const auto stage = property("Stage");
        stage && !stage->isEmpty() && *stage != QLatin1String("normal"))
        lines << settings::plainText(QStringLiteral("stage ") + *stage);
    // Where the agenda stands; a timer with none, or too old to have any, adds nothing.
    if (const auto number = property("Segment"); number && number->toInt() > 0)
        lines << settings::plainText(QStringLiteral("segment %1/%2 %3")
                                         .arg(*number, property("SegmentCount").value_or("?"),
                                              property("SegmentTitle").value_or(QString())));
    // The message a sender sees: shown, or dismissed by the speaker and when.
    const auto message = property("Message");
    const auto dismissed = property("MessageDismissed");
    if (message && !message->isEmpty())
        lines << settings::plainText(
            dismissed && !dismissed->isEmpty()
                ? QStringLiteral("dismissed %1 %2").arg(*dismissed, *message)
                : QStringLiteral("message ") + *message);
    // Only the user's own session bus hears it, as only they could start the timer.
    if (const auto web = property("Web"); web && !web->isEmpty())
        lines << settings::plainText(*web, true);
    return lines;
}

}  // namespace remote
