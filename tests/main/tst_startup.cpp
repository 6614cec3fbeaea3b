// Start-up from Timer.ini fixtures: what Form_Load leaves in the shared state and on the
// screen (1024 x 768 pixels, 15360 x 11520 twips).
#include "global/mGlobal.h"
#include "main/Main.h"
#include "settings/ValueForms.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using mGlobal::State;

namespace {

// Checks what start-up leaves behind for each Timer.ini fixture. Each row puts a file, a folder or
// nothing at the settings path, builds a Main on a driven clock, runs Form_Load, and checks the
// row's entries against the name-to-text map that describe builds. Only the names a row lists are
// compared, so rows other than the defaults name just what they change. The shared State is
// cleared before each row and the program files are removed after it. Each row then checks that
// the settings file is unchanged, or still absent when none was written.
QString truth(bool value) {
    return settings::formatTruth(value);
}

// The pop-up menu's entries that bear a check mark.
QString marks(const Main& form) {
    // Entries are joined with ", " in the menu's own order, so an expected "marks" value must keep
    // that order; with no checked entry the text is empty.
    QStringList checked;
    for (const QAction* action : form.mnuMenu->actions())
        if (action->isChecked()) checked << action->text();
    return checked.join(", ");
}

// Everything start-up decides, by name.
QMap<QString, QString> describe(const Main& form) {
    // The "shown" entry gains a note when the big label's caption differs from the small label, so
    // a mismatch fails any row that names "shown". The "ready" entry folds five conditions into
    // one truth.
    const QRect g = form.geometry();
    return {
        {"SetTime", settings::formatTime(State.SetTime)},
        {"WarnTime", settings::formatTime(State.WarnTime)},
        {"IsOnTop", truth(State.IsOnTop)},
        {"IsFullScreen", truth(State.IsFullScreen)},
        {"IsPopMessage", truth(State.IsPopMessage)},
        {"PopMessage", State.PopMessage},
        {"TimesUpMessage", State.TimesUpMessage},
        {"PausedMessage", State.PausedMessage},
        {"IsWarning", truth(State.IsWarning)},
        {"IsSticky", truth(State.IsSticky)},
        {"StickyDistance", QString::number(State.StickyDistance)},
        {"IsSilent", truth(State.IsSilent)},
        {"topmost", truth(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint))},
        {"geometry", QString("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())},
        {"shown", form.lblTimer->text() + (form.lblTimerBig->Caption() == form.lblTimer->text()
                                               ? QString()
                                               : " (big label differs)")},
        {"marks", marks(form)},
        {"ready", truth(State.IsStopped && !form.t.isActive() && !State.IsTicking &&
                        State.RemainingTime == State.SetTime &&
                        form.lblTimerBig->Forecolor() == forms::White)},
    };
}

// The full map expected when nothing usable is read. Placed at 0,0, the window is 163x42, unlike
// the 1,1 239x133 it keeps when the move is skipped.
const QStringList Defaults = {"SetTime=0:15:00",
                              "WarnTime=0:01:00",
                              "IsOnTop=True",
                              "IsFullScreen=False",
                              "IsPopMessage=False",
                              "PopMessage=Your time has expired!",
                              "TimesUpMessage=TIME'S UP!",
                              "PausedMessage=PAUSED",
                              "IsWarning=True",
                              "IsSticky=True",
                              "StickyDistance=300",
                              "IsSilent=False",
                              "topmost=True",
                              "geometry=0,0 163x42",
                              "shown=0:15:00",
                              "marks=Always on top, Sticky",
                              "ready=True"};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // State is global and shared by every row, so without this reset one row's values would leak
    // into the next.
    void init() { State = {}; }
    void cleanup() { fixture::removeProgramFiles(); }

    void formLoad_data() {
        // A null QByteArray writes no file, while QByteArray("") writes an empty one; the two rows
        // test different cases.
        QTest::addColumn<QByteArray>("ini");  // "<folder>": a folder named Timer.ini
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no file") << QByteArray() << Defaults;
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << Defaults;
        QTest::newRow("empty file") << QByteArray("") << Defaults;
        // The explicit length keeps the embedded zero byte, which would otherwise end the data at
        // its first byte.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff[\x01=\n\r\x80", 9) << Defaults;
        // StickyDistance is read from [Hidden], not [Settings]. Left and Top are twips at 15 per
        // pixel, so 1500,3000 gives 100,200. The spaces around PopMessage are trimmed.
        QTest::newRow("every key set")
            << QByteArray(
                   "[Settings]\nSetTime=1:02:03\nIsOnTop=False\nIsFullScreen=False\n"
                   "IsPopMessage=True\nPopMessage=  Wake up  \nTimesUpMessage=Done\n"
                   "PausedMessage=<b>Hold</b>\nIsWarning=False\nWarnTime=0:00:30\n"
                   "IsSticky=False\nIsSilent=True\nLeft=1500\nTop=3000\n"
                   "[Hidden]\nStickyDistance=120\n")
            << QStringList{"SetTime=1:02:03",
                           "IsOnTop=False",
                           "IsPopMessage=True",
                           "PopMessage=Wake up",
                           "TimesUpMessage=Done",
                           "PausedMessage=<b>Hold</b>",
                           "IsWarning=False",
                           "WarnTime=0:00:30",
                           "IsSticky=False",
                           "IsSilent=True",
                           "StickyDistance=120",
                           "topmost=False",
                           "geometry=100,200 163x42",
                           "shown=1:02:03",
                           "ready=True",
                           "marks=Shhhhh!"};
        // An empty value counts as absent and gives the default.
        QTest::newRow("empty values give the defaults")
            << QByteArray("[Settings]\nSetTime=\nIsOnTop=\nTimesUpMessage=\nWarnTime=\n")
            << QStringList{"SetTime=0:15:00", "IsOnTop=True", "TimesUpMessage=TIME'S UP!",
                           "WarnTime=0:01:00"};
        // A value that is present but does not convert gives the type's zero value rather than the
        // default: 0:00:00, False or 0.
        QTest::newRow("values that do not convert keep the zero values")
            << QByteArray(
                   "[Settings]\nSetTime=abc\nWarnTime=9:99:99\nIsOnTop=no\n"
                   "IsWarning=yes\nIsSticky=maybe\n[Hidden]\nStickyDistance=far\n")
            << QStringList{"SetTime=0:00:00", "WarnTime=0:00:00", "IsOnTop=False",
                           "IsWarning=False", "IsSticky=False",   "StickyDistance=0",
                           "shown=0:00:00",   "topmost=False",    "ready=True"};
        // Any nonzero number counts as true, so 2 reads as True and 0 as False.
        QTest::newRow("truth words in any case and as numbers")
            << QByteArray("[Settings]\nIsOnTop=FALSE\nIsSticky=0\nIsSilent=2\nIsWarning=false\n")
            << QStringList{"IsOnTop=False", "IsSticky=False", "IsSilent=True", "IsWarning=False"};
        QTest::newRow("names in any case") << QByteArray("[settings]\nsettime=0:30:00\n")
                                           << QStringList{"SetTime=0:30:00", "shown=0:30:00"};
        // Only values above the cap are limited; a negative value passes through unchanged, as the
        // next row expects.
        QTest::newRow("sticky distance above the cap")
            << QByteArray("[Hidden]\nStickyDistance=5000\n") << QStringList{"StickyDistance=1500"};
        QTest::newRow("negative sticky distance")
            << QByteArray("[Hidden]\nStickyDistance=-10\n") << QStringList{"StickyDistance=-10"};
        // Negative positions clamp to the screen's top-left corner.
        QTest::newRow("off the left and top edges")
            << QByteArray("[Settings]\nLeft=-500\nTop=-900\n")
            << QStringList{"geometry=0,0 163x42"};
        // The window is kept wholly on the 1024x768 screen: 1024 - 163 = 861 and 768 - 42 = 726.
        QTest::newRow("beyond the right and bottom edges")
            << QByteArray("[Settings]\nLeft=20000\nTop=20000\n")
            << QStringList{"geometry=861,726 163x42"};
        // The move is skipped: the window keeps its designed place and size.
        QTest::newRow("position not a number")
            << QByteArray("[Settings]\nLeft=abc\nTop=1500\n")
            << QStringList{"geometry=1,1 239x133", "shown=0:15:00"};
        // Beyond the window system's range is as far off the screen as any place beyond it.
        QTest::newRow("position beyond any screen")
            << QByteArray("[Settings]\nLeft=1e30\nTop=1500\n")
            << QStringList{"geometry=861,100 163x42"};
        // Left 1500 twips is 100 pixels, while Top clamps to 768 - 42 = 726.
        QTest::newRow("far below the screen") << QByteArray("[Settings]\nLeft=1500\nTop=1000000\n")
                                              << QStringList{"geometry=100,726 163x42"};
        QTest::newRow("far off the left and top edges")
            << QByteArray("[Settings]\nLeft=-1000000\nTop=-1e30\n")
            << QStringList{"geometry=0,0 163x42"};
        // Full screen ignores Left and fills 1024x738 at 0,0.
        QTest::newRow("full screen")
            << QByteArray("[Settings]\nIsFullScreen=True\nLeft=1500\n")
            << QStringList{"IsFullScreen=True", "geometry=0,0 1024x738", "shown=0:15:00",
                           "marks=Always on top, Full Screen mode, Sticky"};
    }
    void formLoad() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        const QString path = fixture::programFile("Timer.ini");
        // "<folder>" creates a directory named Timer.ini at the path.
        if (ini == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else if (!ini.isNull())
            fixture::writeSettings(ini);

        // A DrivenClock is enough here, since start-up only reads it and never advances it.
        DrivenClock clock;
        Main form(clock);
        form.Form_Load();

        const auto actual = describe(form);
        // Each entry's key is the text before its first '='. QVERIFY2 names a key that describe
        // lacks before the values are compared.
        for (const QString& entry : expected) {
            const QString key = entry.section('=', 0, 0);
            QVERIFY2(actual.contains(key), qPrintable(key));
            QCOMPARE(key + '=' + actual.value(key), entry);
        }
        // Start-up reads the settings file and never writes it.
        if (ini.isNull()) QVERIFY(!QFile::exists(path));
        // The file's bytes must equal the fixture exactly, which shows that Form_Load did not
        // rewrite it. The folder row is skipped because it cannot be opened as a file.
        if (!ini.isNull() && ini != "<folder>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ini);
        }
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
