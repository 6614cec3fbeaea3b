#include "web/PageTexts.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <array>

namespace web {

namespace {

constexpr std::array Texts = {
    //: The page's language as HTML names it (de, pt-BR): the code of this translation.
    QT_TRANSLATE_NOOP("Page", "en"),
    //: Header of the agenda's table: the segment's title.
    QT_TRANSLATE_NOOP("Page", "Segment"),
    //: Header of the agenda's table: the time the segment was given.
    QT_TRANSLATE_NOOP("Page", "Planned"),
    //: Header of the agenda's table: the time each run took, and from when to when.
    QT_TRANSLATE_NOOP("Page", "Actual"),
    //: Header of the agenda's table: how far each run went over (+) or under (-) its time.
    QT_TRANSLATE_NOOP("Page", "Over/under"),
    //: Header of the agenda's table: the segment's note.
    QT_TRANSLATE_NOOP("Page", "Note"),
    QT_TRANSLATE_NOOP("Page", "Message to the speaker"),
    //: Button: sends the message typed beside it to the speaker's screen.
    QT_TRANSLATE_NOOP("Page", "Send"),
    //: Check box: the message flashes as it appears.
    QT_TRANSLATE_NOOP("Page", "flash"),
    QT_TRANSLATE_NOOP("Page", "take the message away"),
    //: Button: takes the message off the speaker's screen.
    QT_TRANSLATE_NOOP("Page", "Hide"),
    //: Button: makes the agenda's previous segment ready.
    QT_TRANSLATE_NOOP("Page", "Previous"),
    //: Button: makes the agenda's next segment ready.
    QT_TRANSLATE_NOOP("Page", "Next"),
    QT_TRANSLATE_NOOP("Page", "Segment to make ready"),
    QT_TRANSLATE_NOOP("Page", "make this segment ready"),
    //: Button: makes the segment chosen beside it ready to run.
    QT_TRANSLATE_NOOP("Page", "Make ready"),
    //: Button: starts the countdown.
    QT_TRANSLATE_NOOP("Page", "GO!"),
    //: Button: pauses the countdown.
    QT_TRANSLATE_NOOP("Page", "PAUSE"),
    //: Button: sets the countdown back to its set time.
    QT_TRANSLATE_NOOP("Page", "RESET"),
    QT_TRANSLATE_NOOP("Page", "one minute less"),
    QT_TRANSLATE_NOOP("Page", "one minute more"),
    QT_TRANSLATE_NOOP("Page", "Time of day to count to"),
    QT_TRANSLATE_NOOP("Page", "count down to this time of day"),
    //: Button: counts down to the time of day given beside it.
    QT_TRANSLATE_NOOP("Page", "Count to"),
    //: Under the time: the time of day the countdown ends at. Keep {time}.
    QT_TRANSLATE_NOOP("Page", "until {time}"),
    //: Under the message: when the speaker dismissed it. Keep {time}.
    QT_TRANSLATE_NOOP("Page", "dismissed {time}"),
    //: The agenda's current segment: its number, how many there are, its title. Keep the names
    //: in braces.
    QT_TRANSLATE_NOOP("Page", "{n} of {count}: {title}"),
    //: How far the agenda runs over (+) or under (-) its plan so far. Keep {time}.
    QT_TRANSLATE_NOOP("Page", "over/under {time}"),
    QT_TRANSLATE_NOOP(
        "Page", "No live connection to the timer (too many viewers, or it stopped); trying again."),
    QT_TRANSLATE_NOOP("Page", "Connection to the timer lost; trying again."),
    QT_TRANSLATE_NOOP("Page", "The timer could not be reached."),
    QT_TRANSLATE_NOOP(
        "Page",
        "The message token of this link is not this timer's, so this page only shows the time."),
    QT_TRANSLATE_NOOP(
        "Page",
        "The control token of this link is not this timer's, so this page only shows the time."),
};

// For a string literal of the script, in double quotes as all of the page's are: nothing in it
// can end the literal, the line or the script.
QByteArray scriptEscaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += u"\\n";
        else if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c == QChar(0x2028) ||
                 c == QChar(0x2029))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out.toUtf8();
}

}  // namespace

std::span<const char* const> pageTexts() {
    return Texts;
}

QByteArray servedPage(const QByteArray& marked) {
    static const QSet<QByteArray> known(Texts.begin(), Texts.end());
    const qsizetype scriptStart = marked.indexOf("<script>"),
                    scriptEnd = marked.indexOf("</script>", scriptStart);
    const auto inScript = [&](qsizetype at) {
        return scriptStart >= 0 && at > scriptStart && (scriptEnd < 0 || at < scriptEnd);
    };
    QByteArray served;
    served.reserve(marked.size());
    qsizetype from = 0;
    for (qsizetype open = marked.indexOf(MarkOpen); open >= 0;
         open = marked.indexOf(MarkOpen, from)) {
        const qsizetype start = open + qsizetype(sizeof MarkOpen) - 1,
                        close = marked.indexOf(MarkClose, start);
        if (close < 0) break;
        const QByteArray english = marked.mid(start, close - start);
        // A mark the table lacks stays as it is, for the suite to find.
        if (!known.contains(english)) {
            served += marked.mid(from, start - from);
            from = start;
            continue;
        }
        served += marked.mid(from, open - from);
        const QString text = QCoreApplication::translate("Page", english.constData());
        served += inScript(open) ? scriptEscaped(text) : text.toHtmlEscaped().toUtf8();
        from = close + qsizetype(sizeof MarkClose) - 1;
    }
    served += marked.mid(from);
    return served;
}

}  // namespace web
