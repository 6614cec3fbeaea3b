// The agenda file as users write it in spreadsheets: what reads, what is refused with which
// lines, and what the writer gives the editor to save.
#include "agenda/AgendaFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using agenda::Segment;
using agenda::Then;

// Makes a whole segment list a known metatype, so QTest::addColumn and QFETCH can carry expected
// and written segments as row data.
Q_DECLARE_METATYPE(QList<agenda::Segment>)

namespace {

// The name handed to readAgenda; every expected fault in refuses starts with it, so faults name
// the file by this bare name.
const QString FileName = QStringLiteral("agenda.csv");

// A segment with only a title and a duration in seconds, every other field left at Segment's
// defaults, so expected rows differ from defaults only where a test sets them.
Segment timed(const QString& title, int seconds) {
    Segment s;
    s.title = title;
    s.duration = seconds;
    return s;
}

// The counterpart of timed for a segment that ends at a time of day instead of lasting a duration;
// the refusals require a row to fill exactly one of the two.
Segment ending(const QString& title, QTime end) {
    Segment s;
    s.title = title;
    s.end = end;
    return s;
}

// Every field of the segments, so a failed comparison shows which differs.
QString describe(const QList<Segment>& segments) {
    // An unset optional prints as "-" and zero as "0", so a missing field and a zero one show
    // differently in a failed comparison.
    const auto seconds = [](const std::optional<int>& s) {
        return s ? QString::number(*s) : QStringLiteral("-");
    };
    QStringList lines;
    for (const Segment& s : segments)
        lines << QStringLiteral(
                     "[%1] duration %2 end %3 warning %4 caution %5 message [%6] %7 "
                     "note [%8]")
                     .arg(s.title, seconds(s.duration),
                          s.end ? s.end->toString(u"HH:mm:ss.zzz") : QStringLiteral("-"),
                          seconds(s.warning), seconds(s.caution), s.message,
                          s.then == Then::Go ? QStringLiteral("go") : QStringLiteral("wait"),
                          s.note);
    // One segment per line, so a wrong segment count shows up as lines added or missing.
    return lines.join(u'\n');
}

// A file of a header and `count` rows of the same segment, and those segments.
QByteArray manyRows(int count, const QByteArray& row = "Talk,5") {
    // The header names just title and duration, so each row must have exactly two fields; the
    // default row "Talk,5" is expected to read as a 300-second segment.
    QByteArray text = "title,duration\r\n";
    // CRLF follows every row, the last one included.
    for (int i = 0; i < count; ++i) text += row + "\r\n";
    return text;
}

}  // namespace

// Table-driven tests of readAgenda on raw text, of agendaText as its inverse, and of saveAgenda
// and loadAgenda on real files in a temporary folder; each _data slot supplies the rows run by the
// slot of the same name.
class TestAgendaFile : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs file text with the segments it must yield. The expectations fix the time
    // forms: a bare number is minutes ("5" gives 300), "m:ss" and "h:mm:ss" read by their places,
    // and "2m", "90s" and "1h30m" by their units.
    void reads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<Segment>>("expected");

        // From the row below: duration "5" gives 300, warning "1:00" gives 60, caution "2m" gives
        // 120, and "go" gives Then::Go; an empty then, as for Keynote, stays at the default wait.
        Segment welcome = timed(QStringLiteral("Welcome"), 300);
        welcome.warning = 60;
        welcome.caution = 120;
        welcome.message = QStringLiteral("Mic on");
        welcome.then = Then::Go;
        welcome.note = QStringLiteral("Doors close");
        QTest::newRow("every column, commas, CRLF")
            << QByteArray(
                   "title,duration,end,warning,caution,message,then,note\r\n"
                   "Welcome,5,,1:00,2m,Mic on,go,Doors close\r\n"
                   "Keynote,,14:30,,,,Wait,\r\n")
            << QList<Segment>{welcome, ending(QStringLiteral("Keynote"), QTime(14, 30))};

        // "1h30m" is 5400 seconds; the header in mixed case with blanks, and "GO", show that
        // column names and the then value are matched ignoring case and surrounding blanks.
        Segment panel = timed(QStringLiteral("Panel"), 5400);
        panel.then = Then::Go;
        panel.note = QStringLiteral("Q&A, then coffee");
        QTest::newRow("any order and letter case, blanks around names, semicolons, LF")
            << QByteArray(" NOTE ; Then;Duration ;TITLE\nQ&A, then coffee;GO;1h30m;Panel\n")
            << QList<Segment>{panel};

        // A doubled quote inside quotes reads as one quote, and a quoted note keeps its line
        // breaks; the CRLF inside the quotes is expected back as a lone "\n".
        Segment quoted = timed(QStringLiteral("Say \"hi\""), 90);
        quoted.note = QStringLiteral("one, two\nthree\nfour");
        QTest::newRow("quoted fields")
            << QByteArray(
                   "title,duration,note\r\n"
                   "\"Say \"\"hi\"\"\",90s,\"one, two\r\nthree\nfour\"\r\n"
                   "\"Break; lunch\",\"0:45:00\",\"\"\r\n")
            << QList<Segment>{quoted, timed(QStringLiteral("Break; lunch"), 2700)};

        // The mark must be dropped so the first column still reads as title; the row has no line
        // end after it.
        QTest::newRow("byte-order mark, no last line break")
            << QByteArray("\xEF\xBB\xBFtitle,duration\nÜberblick 🎤,1:00")
            << QList<Segment>{timed(QStringLiteral("Überblick 🎤"), 60)};

        // A lone CR ends a line; "12:30pm" reads as 12:30, and an end with seconds keeps them.
        QTest::newRow("end column only, CR line ends")
            << QByteArray("Title,End\rLunch,12:30pm\rClose,17:05:30\r")
            << QList<Segment>{ending(QStringLiteral("Lunch"), QTime(12, 30)),
                              ending(QStringLiteral("Close"), QTime(17, 5, 30))};

        // Cells holding only blanks count as empty, and blanks around a value are trimmed; "10"
        // becomes 600 seconds.
        QTest::newRow("empty optional cells, blanks around cells")
            << QByteArray(
                   "title,duration,end,warning,caution,message,then,note\n"
                   "  Talk  , 10 ,, ,  , ,,\n")
            << QList<Segment>{timed(QStringLiteral("Talk"), 600)};

        // Rows whose fields are all empty or blank are skipped, both above the header and below
        // it.
        QTest::newRow("rows of empty fields, before and after")
            << QByteArray("\r\n,\r\ntitle,duration\r\n,\r\nA,1\r\n\r\n, \r\n,\r\n")
            << QList<Segment>{timed(QStringLiteral("A"), 60)};

        // Exactly agenda::MaxSegments rows must still be accepted; the refusal of one more marks
        // the limit.
        QTest::newRow("200 segments")
            << manyRows(agenda::MaxSegments)
            << QList<Segment>(agenda::MaxSegments, timed(QStringLiteral("Talk"), 300));
    }
    void reads() {
        QFETCH(QByteArray, text);
        QFETCH(QList<Segment>, expected);
        QStringList faults;
        const auto segments = agenda::readAgenda(text, FileName, &faults);
        // If readAgenda returns nothing, the collected faults become the failure message, so a
        // failing row shows why it was refused.
        QVERIFY2(segments, qPrintable(faults.join(u'\n')));
        // A successful read must also leave the fault list empty.
        QVERIFY(faults.isEmpty());
        // describe first gives a readable field-by-field diff; the == that follows still catches
        // any field describe does not print.
        QCOMPARE(describe(*segments), describe(expected));
        QVERIFY(*segments == expected);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("faults");

        QTest::newRow("bad duration")
            << QByteArray("title,duration\nA,5\nB,2O:00\n")
            << QStringList{"agenda.csv:3: duration \"2O:00\" is not a time"};
        // 24:00:00 is 86400 seconds, one past the 86399 that readsWhatItWrites shows to be
        // accepted.
        QTest::newRow("duration out of range")
            << QByteArray("title,duration\nA,24:00:00\n")
            << QStringList{
                   "agenda.csv:2: duration \"24:00:00\" must lie between 0:00:01 and 23:59:59"};
        // Each bad row gives its own fault, so reading goes on past the first one.
        QTest::newRow("bad ends") << QByteArray("title,end\nA,25:00\nB,noon\n")
                                  << QStringList{"agenda.csv:2: end \"25:00\" has hours beyond 23",
                                                 "agenda.csv:3: end \"noon\" is not a time of day"};
        // Two faults on one line come in column order.
        QTest::newRow("bad warning and caution")
            << QByteArray("title,duration,warning,caution\nA,5,1:75,soon\n")
            << QStringList{"agenda.csv:2: warning \"1:75\" has seconds beyond 59",
                           "agenda.csv:2: caution \"soon\" is not a time"};
        QTest::newRow("both and neither of duration and end")
            << QByteArray("title,duration,end\nA,5,14:00\nB,,\n")
            << QStringList{"agenda.csv:2: both duration and end are filled",
                           "agenda.csv:3: neither duration nor end is filled"};
        // With no end column in the header, the fault names duration alone.
        QTest::newRow("no duration where it is the only column")
            << QByteArray("title,duration\nA,\n") << QStringList{"agenda.csv:2: duration is empty"};
        QTest::newRow("no title column")
            << QByteArray("duration\n5\n") << QStringList{"agenda.csv:1: no title column"};
        QTest::newRow("no duration or end column")
            << QByteArray("title,note\nA,b\n")
            << QStringList{"agenda.csv:1: no duration or end column"};
        // Column names match ignoring case, so "Title" repeats title, while "notes" matches no
        // column at all.
        QTest::newRow("unknown column, a column named twice")
            << QByteArray("title,duration,notes,Title\nA,5,x,y\n")
            << QStringList{"agenda.csv:1: unknown column \"notes\"",
                           "agenda.csv:1: column \"Title\" is named twice"};
        // A column without a name is tolerated while its cells stay empty: row A passes and only
        // row B is faulted, its column counted from 1.
        QTest::newRow("a value under a column with no name")
            << QByteArray("title,duration,\nA,5,\nB,5,x\n")
            << QStringList{"agenda.csv:3: a value in column 3, which has no name"};
        // Field counts are checked against the header, with "field" singular for a count of one.
        QTest::newRow("wrong field counts")
            << QByteArray("title,duration\nA,5,x\nB\n")
            << QStringList{"agenda.csv:2: 3 fields where the header has 2",
                           "agenda.csv:3: 1 field where the header has 2"};
        QTest::newRow("no title") << QByteArray("title,duration\n ,5\n")
                                  << QStringList{"agenda.csv:2: no title"};
        QTest::newRow("bad then") << QByteArray("title,duration,then\nA,5,later\n")
                                  << QStringList{"agenda.csv:2: then \"later\" is not wait or go"};
        // 121 characters is one past the message limit; a line break is refused in a message
        // although notes may hold one.
        QTest::newRow("bad messages")
            << QByteArray("title,duration,message\nA,5," + QByteArray(121, 'm') +
                          "\nB,5,\"one\ntwo\"\n")
            << QStringList{
                   "agenda.csv:2: the message has 121 characters; at most 120 are shown",
                   "agenda.csv:3: the message must be one line, without control characters"};
        QTest::newRow("a quote never closed")
            << QByteArray("title,duration\nA,5\n\"B,5\nC,5\n")
            << QStringList{"agenda.csv:3: a quote opened here is never closed"};
        QTest::newRow("text after a closing quote")
            << QByteArray("title,duration\n\"A\"x,5\n")
            << QStringList{"agenda.csv:2: text after a closing quote"};
        QTest::newRow("not UTF-8: a stray byte, a cut sequence, an overlong one")
            << QByteArray("title,duration\nA\xff,5\nB,5\nC\xc3,5\nD\xc0\xaf,5\n")
            << QStringList{"agenda.csv:2: not valid UTF-8", "agenda.csv:4: not valid UTF-8",
                           "agenda.csv:5: not valid UTF-8"};
        QTest::newRow("the line a row begins on, after a field of several lines")
            << QByteArray("title,duration,note\r\nA,5,\"x\r\ny\r\nz\"\r\nB,soon,\r\n")
            << QStringList{"agenda.csv:5: duration \"soon\" is not a time"};
        // Values in faults are shown with a control character as "?" and, when longer than 64
        // characters, cut to their first 40 followed by "...".
        QTest::newRow("values shown plain and cut short")
            << QByteArray("title,duration\nA,\"5\tmin\"\nB," + QByteArray(70, '1') + "\n")
            << QStringList{"agenda.csv:2: duration \"5?min\" is not a time",
                           "agenda.csv:3: duration \"" + QString(40, u'1') +
                               "...\" is longer than 64 characters"};
        QTest::newRow("201 segments") << manyRows(agenda::MaxSegments + 1)
                                      << QStringList{"agenda.csv:202: more than 200 segments"};
        // leftJustified pads the header with spaces to one byte over agenda::MaxFileBytes; the
        // fault carries no line, since the text is refused as a whole.
        QTest::newRow("over 256 KiB")
            << QByteArray("title,duration\n").leftJustified(agenda::MaxFileBytes + 1, ' ')
            << QStringList{"agenda.csv: the file is larger than 256 KiB"};
        QTest::newRow("empty file") << QByteArray() << QStringList{"agenda.csv:1: no header row"};
        // A header followed only by an empty line leaves nothing to time.
        QTest::newRow("a header alone")
            << QByteArray("title,duration\r\n\r\n")
            << QStringList{"agenda.csv:1: no segments below the header"};
        // Header and row faults are merged in line order, and an unknown column does not stop the
        // rows below from being checked.
        QTest::newRow("faults of the header and of rows, in line order")
            << QByteArray("title,duration,colour\n,5,blue\nB,x,red\n")
            << QStringList{"agenda.csv:1: unknown column \"colour\"", "agenda.csv:2: no title",
                           "agenda.csv:3: duration \"x\" is not a time"};

        QStringList capped;
        for (int line = 2; line <= 21; ++line)
            capped << QStringLiteral("agenda.csv:%1: duration \"x\" is not a time").arg(line);
        capped << QStringLiteral("agenda.csv:22: and 5 more faults");
        QTest::newRow("many faults, the first shown") << manyRows(25, "A,x") << capped;
    }
    void refuses() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, faults);
        QStringList found;
        const auto segments = agenda::readAgenda(text, FileName, &found);
        // value_or gives an empty list when nothing was read, so the message shows what was
        // wrongly accepted, if anything.
        QVERIFY2(!segments, qPrintable(describe(segments.value_or(QList<Segment>{}))));
        QCOMPARE(found, faults);
    }

    // Round trips: whatever agendaText writes must read back as the same segments.
    void readsWhatItWrites_data() {
        QTest::addColumn<QList<Segment>>("segments");

        // 3725 seconds is 1:02:05; the title and note hold commas, semicolons, quotes and a line
        // break that the writer must quote.
        Segment full = timed(QStringLiteral("He said \"go\", then; left"), 3725);
        full.warning = 60;
        full.caution = 300;
        full.message = QStringLiteral("Wrap up 🎤");
        full.then = Then::Go;
        full.note = QStringLiteral("line one\nline two, with ; and \"");
        QTest::newRow("every field, with separators, quotes and a line break")
            << QList<Segment>{full};
        // Midnight, QTime(0, 0), must come back as an end and not be taken for an unset one.
        QTest::newRow("ends with and without seconds, midnight") << QList<Segment>{
            ending(QStringLiteral("A"), QTime(14, 30)), ending(QStringLiteral("B"), QTime(9, 5, 7)),
            ending(QStringLiteral("C"), QTime(0, 0))};
        // 1 and 86399 seconds are the two ends of the accepted duration range.
        QTest::newRow("shortest and longest durations")
            << QList<Segment>{timed(QStringLiteral("A"), 1), timed(QStringLiteral("B"), 86399)};
        QTest::newRow("200 segments")
            << QList<Segment>(agenda::MaxSegments, timed(QStringLiteral("Talk"), 61));
    }
    void readsWhatItWrites() {
        QFETCH(QList<Segment>, segments);
        QStringList faults;
        // Text goes straight from writer to reader, with no file in between.
        const auto read = agenda::readAgenda(agenda::agendaText(segments), FileName, &faults);
        QVERIFY2(read, qPrintable(faults.join(u'\n')));
        QCOMPARE(describe(*read), describe(segments));
        QVERIFY(*read == segments);
    }

    // What a spreadsheet opens: UTF-8 it knows by the mark, every column, times as people
    // write them.
    void writesTimesAsPeopleWriteThem() {
        // The expected bytes show the writer's forms: the mark first, every column named,
        // durations as h:mm:ss (90 seconds as 0:01:30), ends as hh:mm, empty cells for unset
        // fields, then always written, and a value with a comma quoted.
        Segment intro = timed(QStringLiteral("Intro"), 90);
        intro.warning = 30;
        Segment lunch = ending(QStringLiteral("Lunch"), QTime(12, 30));
        lunch.then = Then::Go;
        lunch.note = QStringLiteral("a,b");
        QCOMPARE(agenda::agendaText({intro, lunch}),
                 QByteArray("\xEF\xBB\xBF"
                            "title,duration,end,warning,caution,message,then,note\r\n"
                            "Intro,0:01:30,,0:00:30,,,wait,\r\n"
                            "Lunch,,12:30,,,,go,\"a,b\"\r\n"));
    }

    // Two saves to the same path, each loaded back; the second must replace the first, and the
    // final listing shows that no other file is left in the folder. The space in the name checks
    // paths with blanks.
    void savesAndLoads() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("day one.csv"));
        const QList<Segment> first = {timed(QStringLiteral("A"), 60)};
        const QList<Segment> second = {ending(QStringLiteral("B"), QTime(10, 0)),
                                       timed(QStringLiteral("C"), 5)};
        for (const QList<Segment>& segments : {first, second}) {
            QString error;
            QVERIFY2(agenda::saveAgenda(path, segments, &error), qPrintable(error));
            QStringList faults;
            const auto loaded = agenda::loadAgenda(path, &faults);
            QVERIFY2(loaded, qPrintable(faults.join(u'\n')));
            QCOMPARE(describe(*loaded), describe(segments));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"day one.csv"});
    }

    // Saving into a folder that does not exist must fail with an error naming the file by its bare
    // name, and must not create that folder.
    void saveFailureSaysWhy() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        QVERIFY(!agenda::saveAgenda(dir.filePath(QStringLiteral("gone/agenda.csv")),
                                    {timed(QStringLiteral("A"), 60)}, &error));
        QVERIFY2(error.startsWith(QStringLiteral("cannot save agenda.csv: ")), qPrintable(error));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gone"))));
    }

    // Faults name the file by its name alone, whether the file or its text is at fault.
    void loadRefuses_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file; "/": a folder
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("no such file") << QByteArray() << QStringList{"plan.csv: no such file"};
        QTest::newRow("a folder") << QByteArray("/") << QStringList{"plan.csv: not a file"};
        // All the bytes are invalid UTF-8, yet only the size fault is expected, so the size is
        // judged before any text is read.
        QTest::newRow("too large, not read")
            << QByteArray(agenda::MaxFileBytes + 1, '\xff')
            << QStringList{"plan.csv: the file is larger than 256 KiB"};
        // Text faults carry the same bare file name, now followed by a line number.
        QTest::newRow("a fault of its text")
            << QByteArray("title,duration\nA,x\n")
            << QStringList{"plan.csv:2: duration \"x\" is not a time"};
    }
    void loadRefuses() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, faults);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        // Sets up the case: a folder at the path, a file of the given bytes, or nothing at all.
        if (content == "/") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plan.csv")));
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A full write ensures that the too-large row really exceeds the limit on disk.
            QCOMPARE(file.write(content), content.size());
        }
        QStringList found;
        // Every row must fail to load, leaving its faults in found.
        QVERIFY(!agenda::loadAgenda(path, &found));
        QCOMPARE(found, faults);
    }
};

// Supplies main with a QCoreApplication, since none of these tests need a window.
QTEST_GUILESS_MAIN(TestAgendaFile)
#include "tst_agenda_file.moc"
