// The running timer's page in a real headless browser, the timer driven from the command
// line over a session bus of the suite's own: the page follows the countdown second by
// second, turns red at the warning, shows the paused message over the time held, inverts the
// time in a flash, and drives the timer only with this timer's control token, kept across a
// reload, and counts to a time of day from its field; the message link sends the speaker messages
// and cannot touch the clock; --status and
// --web tell the address, the control link and the message link; a port in use leaves the
// timer running without a page.
#include "Browser.h"
#include "Desktop.h"
#include "Invocation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

namespace {

constexpr int Wait = 30000;

// A port nobody listens on at the moment.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

class WebEndToEndTest : public QObject {
    Q_OBJECT

    Desktop desktop;
    QTemporaryDir otherFolder;
    PrivateBus bus;
    QProcess timer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Browser browser;
    QString address;      // the line the timer printed: "web http://... token ..."
    QString link;         // the line after it: "control http://...#token=..."
    QString messageLink;  // the line after that: "messages http://...#messages=..."
    QString url, token;

    QString program() const { return desktop.filePath(PROGRAM_NAME); }

    Outcome invoke(const QString& executable, const QStringList& arguments) {
        return runToEnd(executable, arguments, environment, Wait);
    }
    Outcome invoke(const QStringList& arguments) { return invoke(program(), arguments); }

    // The lines a timer asked to serve printed about not serving, once one has come (the
    // lines that came are what is judged).
    QStringList servingComplaints(QProcess& timer) {
        QString err;
        (void)QTest::qWaitFor(
            [&] {
                err += QString::fromLocal8Bit(timer.readAllStandardError());
                return err.contains("cannot serve");
            },
            Wait);
        return err.split('\n', Qt::SkipEmptyParts).filter("cannot serve");
    }

    bool startTimer(QProcess& process, const QString& executable, const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(executable, arguments);
        if (!process.waitForStarted()) return false;
        const QString pid = QString::number(process.processId());
        return QTest::qWaitFor(
            [&] {
                return !xdotool({"search", "--onlyvisible", "--pid", pid}).isEmpty();
            },
            Wait);
    }

    void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }

    bool shows(const char* id) {
        return !browser.evaluate(QString("document.getElementById('%1').hidden").arg(id)).toBool();
    }

    QString pageText() {
        return browser.evaluate("document.getElementById('shown').textContent").toString();
    }
    QString textOf(const char* id) {
        return browser.evaluate(QString("document.getElementById('%1').textContent").arg(id))
            .toString();
    }
    // Whether the first element's top is at or below the second's bottom.
    bool below(const char* lower, const char* upper) {
        return browser
            .evaluate(QString("document.getElementById('%1').getBoundingClientRect().top >= "
                              "document.getElementById('%2').getBoundingClientRect().bottom")
                          .arg(lower, upper))
            .toBool();
    }
    QString pageColour() {
        return browser.evaluate("getComputedStyle(document.getElementById('shown')).color")
            .toString();
    }

    // The page's text and colour at each change, as the page's own observer noted them.
    void recordPage() {
        browser.evaluate(R"(
            window.seen = [];
            (() => {
              const shown = document.getElementById('shown');
              const note = () => window.seen.push(shown.textContent + ' ' + getComputedStyle(shown).color);
              new MutationObserver(note).observe(shown, {childList: true, characterData: true,
                                                         subtree: true, attributes: true});
            })();)");
    }
    QStringList recorded() { return browser.evaluate("window.seen").toStringList(); }

private slots:
    void initTestCase() {
        QVERIFY(otherFolder.isValid());
        const QByteArray busAddress = bus.start();
        QVERIFY(!busAddress.isEmpty());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLocal8Bit(busAddress));

        QVERIFY(desktop.setUp());
        QFile ini(desktop.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[Settings]\r\nLeft=1500\r\nTop=3000\r\nIsSilent=True\r\nSetTime=0:00:06\r\n"
            "WarnTime=0:00:03\r\n");
        ini.close();

        QVERIFY(startTimer(timer, program(), {QString("--web=%1").arg(freePort())}));
        QVERIFY(QTest::qWaitFor([&] { return timer.canReadLine(); }, Wait));
        address = QString::fromLocal8Bit(timer.readLine()).trimmed();
        const auto m =
            QRegularExpression("^web (http://127\\.0\\.0\\.1:[0-9]+/) token ([0-9a-f]{32})$")
                .match(address);
        QVERIFY2(m.hasMatch(), qPrintable(address));
        url = m.captured(1);
        token = m.captured(2);
        QVERIFY(QTest::qWaitFor([&] { return timer.canReadLine(); }, Wait));
        link = QString::fromLocal8Bit(timer.readLine()).trimmed();
        QCOMPARE(link, "control " + url + "#token=" + token);
        link.remove(0, 8);
        QVERIFY(QTest::qWaitFor([&] { return timer.canReadLine(); }, Wait));
        messageLink = QString::fromLocal8Bit(timer.readLine()).trimmed();
        const auto messages = QRegularExpression("^messages " + QRegularExpression::escape(url) +
                                                 "#messages=([0-9a-f]{32})$")
                                  .match(messageLink);
        QVERIFY2(messages.hasMatch() && messages.captured(1) != token, qPrintable(messageLink));
        messageLink.remove(0, 9);
        QVERIFY2(browser.open(url), qPrintable(browser.output()));
    }

    void cleanupTestCase() {
        browser.close();
        stop(timer);
        desktop.tearDown();
        bus.stop();
        // The token was shown, never stored.
        QFile ini(desktop.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!token.isEmpty() && !ini.readAll().contains(token.toLatin1()));
    }

    void pageShowsTheReadyTime() {
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:00:06"), Wait);
        QCOMPARE(pageColour(), "rgb(255, 255, 255)");
        QCOMPARE(browser
                     .evaluate("document.body.style.background || "
                               "getComputedStyle(document.body).backgroundColor")
                     .toString(),
                 "rgb(0, 0, 0)");
        // As large as the window allows: the time fills most of its width or height.
        const double width =
            browser.evaluate("document.getElementById('shown').offsetWidth").toDouble();
        const double height =
            browser.evaluate("document.getElementById('shown').offsetHeight").toDouble();
        const double innerWidth = browser.evaluate("innerWidth").toDouble();
        const double innerHeight = browser.evaluate("innerHeight").toDouble();
        QVERIFY2(
            width > innerWidth * 0.8 || height > innerHeight * 0.7,
            qPrintable(
                QString("%1x%2 in %3x%4").arg(width).arg(height).arg(innerWidth).arg(innerHeight)));
        // Without the token the page offers no buttons.
        QVERIFY(!shows("desk"));
        QVERIFY(!shows("refused"));
    }

    // A whole short countdown, every second of it, white until the warning and red after.
    void pageFollowsAWholeCountdown() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:00:06"), Wait);
        recordPage();
        QCOMPARE(invoke({"--go"}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("TIME'S UP!"), Wait);
        const QStringList seen = recorded();
        const QString white = "rgb(255, 255, 255)", red = "rgb(255, 0, 0)";
        QStringList expected = {"0:00:05 " + white, "0:00:04 " + white, "0:00:03 " + red,
                                "0:00:02 " + red, "0:00:01 " + red};
        // The observer notes a text and its colour separately; each second must be there in
        // its colour, in order.
        qsizetype from = 0;
        for (const QString& e : expected) {
            const qsizetype at = seen.indexOf(e, from);
            QVERIFY2(at >= 0, qPrintable(e + " missing from: " + seen.join(" | ")));
            from = at + 1;
        }
        QVERIFY2(!seen.contains("0:00:04 " + red), qPrintable(seen.join(" | ")));
        QCOMPARE(seen.last(), "TIME'S UP! " + red);
        QCOMPARE(pageColour(), red);
    }

    void pageShowsPaused() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QCOMPARE(invoke({"--go"}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:00:05"), Wait);
        QElapsedTimer sincePause;
        QCOMPARE(invoke({"--pause"}).exitCode, 0);
        sincePause.start();
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("PAUSED"), Wait);
        qInfo("PAUSED on the page %lld ms after --pause returned", sincePause.elapsed());
        const QString status = invoke({"--status"}).out.section('\n', 0, 0);
        QVERIFY2(status.startsWith("paused 0:00:0"), qPrintable(status));
        // The time held shows under the paused message, and goes when the clock runs again.
        QTRY_VERIFY_WITH_TIMEOUT(shows("held"), Wait);
        QCOMPARE(textOf("held"), status.section(' ', 1));
        QVERIFY(below("held", "shown"));
        QCOMPARE(invoke({"--go"}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shows("held"), Wait);
    }

    // A timer of its own settings, which flashes from zero and counts past it: in an on frame
    // the page's time inverts, black on the stage's colour, and turns back in an off frame;
    // paused past zero the page holds the time over under the paused message, and --status
    // tells the stage.
    void pageFlashesAndHoldsTheTimeOver() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString flashing = folder.filePath(PROGRAM_NAME);
        QVERIFY(desktop.copyProgram(folder.path()));
        QFile ini(folder.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[Settings]\r\nLeft=1500\r\nTop=3000\r\nIsSilent=True\r\nSetTime=0:00:02\r\n"
            "WarnTime=0:00:01\r\nIsOvertime=True\r\nFlashAt=Zero\r\n");
        ini.close();
        QProcess second;
        QVERIFY(startTimer(second, flashing, {QString("--web=%1").arg(freePort())}));
        const auto stopSecond = qScopeGuard([&] { stop(second); });
        QVERIFY(QTest::qWaitFor([&] { return second.canReadLine(); }, Wait));
        const QString line = QString::fromLocal8Bit(second.readLine()).trimmed();
        const auto m = QRegularExpression("^web (http://\\S+/) token ").match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QVERIFY(browser.load(m.captured(1)));
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:00:02"), Wait);
        browser.evaluate(R"(
            window.looks = [];
            (() => {
              const room = document.getElementById('time');
              const shown = document.getElementById('shown');
              const note = () => window.looks.push(getComputedStyle(shown).color + ' on ' +
                                                   getComputedStyle(room).backgroundColor);
              new MutationObserver(note).observe(room, {childList: true, characterData: true,
                                                        subtree: true, attributes: true});
            })();)");
        const auto looks = [&] { return browser.evaluate("window.looks").toStringList(); };
        const QString inverted = "rgb(0, 0, 0) on rgb(255, 0, 0)";
        const QString plain = "rgb(255, 0, 0) on rgba(0, 0, 0, 0)";

        QCOMPARE(invoke(flashing, {"--go"}).exitCode, 0);
        // An on frame, then an off frame after it.
        const auto flashed = [&] {
            const QStringList seen = looks();
            const qsizetype on = seen.indexOf(inverted);
            return on >= 0 && seen.indexOf(plain, on) > on;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(flashed(), qPrintable(looks().join(" | ")), Wait);

        QTRY_VERIFY_WITH_TIMEOUT(pageText().startsWith("+0:00:"), Wait);
        QCOMPARE(invoke(flashing, {"--pause"}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("PAUSED"), Wait);
        const QStringList status = invoke(flashing, {"--status"}).out.split('\n');
        QVERIFY2(status.size() > 2 &&
                     QRegularExpression("^paused \\+0:00:\\d\\d$").match(status[0]).hasMatch() &&
                     status[1] == "stage overtime" && status[2].startsWith("web "),
                 qPrintable(status.join(" | ")));
        QTRY_VERIFY_WITH_TIMEOUT(shows("held"), Wait);
        QCOMPARE(textOf("held"), status[0].section(' ', 1));
        QVERIFY(below("held", "shown"));
        // A pause is no flash: the time stands in the stage's colour.
        QCOMPARE(looks().last(), plain);

        QVERIFY(browser.load(url));
    }

    // A timer that runs an agenda: the page shows its rundown, the current segment marked and
    // the notes as plain text, and with the control token its Next moves the timer on.
    void pageShowsTheRundownAndMovesOn() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString agendaTimer = folder.filePath(PROGRAM_NAME);
        QVERIFY(desktop.copyProgram(folder.path()));
        QFile csv(folder.filePath("talks.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("title,duration,note\r\nWelcome,5,<b>Doors</b> open\r\nTalk,20,\r\n");
        csv.close();
        QFile ini(folder.filePath("Timer.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nLeft=1500\r\nTop=3000\r\nIsSilent=True\r\n[Agenda]\r\nFile=" +
                  csv.fileName().toUtf8() + "\r\n");
        ini.close();
        QProcess second;
        QVERIFY(startTimer(second, agendaTimer, {QString("--web=%1").arg(freePort())}));
        const auto stopSecond = qScopeGuard([&] { stop(second); });
        QVERIFY(QTest::qWaitFor([&] { return second.canReadLine(); }, Wait));
        const QString line = QString::fromLocal8Bit(second.readLine()).trimmed();
        const auto m = QRegularExpression("^web (http://\\S+/) token (\\S+)$").match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QVERIFY(browser.load(m.captured(1) + "#token=" + m.captured(2)));

        const auto current = [&] {
            return browser
                .evaluate(
                    "Array.from(document.querySelectorAll('#segments tr'))"
                    ".map((r) => (r.getAttribute('aria-current') ? '> ' : '') + "
                    "r.cells[1].textContent + ' ' + r.cells[2].textContent).join(' | ')")
                .toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows("rundown"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("> Welcome 0:05:00 | Talk 0:20:00"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(textOf("segmentLine"), QString("1 of 2: Welcome"), Wait);
        QCOMPARE(
            browser.evaluate("document.querySelector('#segments td.note').textContent").toString(),
            "<b>Doors</b> open");
        QCOMPARE(browser.evaluate("document.querySelectorAll('#rundown b').length").toInt(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(shows("steps"), Wait);
        browser.evaluate("document.getElementById('next').click()");
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("Welcome 0:05:00 | > Talk 0:20:00"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:20:00"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(textOf("segmentLine"), QString("2 of 2: Talk"), Wait);

        QVERIFY(browser.load(url));
    }

    // The printed control link drives the timer, and the tab keeps control across a reload.
    void pageDrivesWithTheToken() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QVERIFY(browser.load(link));
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        // Read once, the token leaves the address bar and the history.
        QCOMPARE(browser.evaluate("location.href").toString(), url);
        // The control token sends messages too.
        QTRY_VERIFY_WITH_TIMEOUT(shows("talk"), Wait);
        browser.evaluate("document.getElementById('go').click()");
        QTRY_VERIFY_WITH_TIMEOUT(invoke({"--status"}).out.startsWith("running"), Wait);

        QVERIFY(browser.reload());
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        QCOMPARE(browser.evaluate("location.href").toString(), url);
        QVERIFY(!shows("refused"));
        browser.evaluate("document.getElementById('pause').click()");
        QTRY_VERIFY_WITH_TIMEOUT(invoke({"--status"}).out.startsWith("paused"), Wait);
    }

    // A token that is not this timer's, in the address or kept by the tab, gets no buttons,
    // only a plain line; a token in the address replaces the one kept.
    void pageWithAWrongToken() {
        QVERIFY(browser.load(link));
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        for (bool reloaded : {false, true}) {
            if (reloaded)
                QVERIFY(browser.reload());
            else
                QVERIFY(browser.load(url + "#token=" + QString(32, 'a')));
            QTRY_VERIFY_WITH_TIMEOUT(shows("refused"), Wait);
            QVERIFY(!shows("desk"));
            const QString line =
                browser.evaluate("document.getElementById('refused').textContent").toString();
            QVERIFY2(line.contains("not this timer's"), qPrintable(line));
        }
        QVERIFY(browser.load(link));
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        QVERIFY(!shows("refused"));
    }

    // With the token the page adds and takes away a minute; the set time stays.
    void pageChangesTheRemainingTime() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QVERIFY(browser.load(link));
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        browser.evaluate("document.getElementById('more').click()");
        QTRY_COMPARE_WITH_TIMEOUT(invoke({"--status"}).out.section('\n', 0, 0),
                                  QString("ready 0:01:06"), Wait);
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:01:06"), Wait);
        browser.evaluate("document.getElementById('less').click()");
        QTRY_COMPARE_WITH_TIMEOUT(pageText(), QString("0:00:06"), Wait);
        QCOMPARE(invoke({"--reset", "--status"}).out.section('\n', 0, 0), "ready 0:00:06");
        QVERIFY(browser.load(url));
    }

    // With the token the page counts to a time of day a few minutes ahead, and the page and
    // --status tell the end until RESET; an empty field gets the timer's reason, plainly.
    void pageCountsToATimeOfDay() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QVERIFY(browser.load(link));
        QTRY_VERIFY_WITH_TIMEOUT(shows("desk"), Wait);
        QVERIFY(!shows("until"));

        browser.evaluate("document.getElementById('countTo').click()");
        QTRY_VERIFY_WITH_TIMEOUT(shows("note"), Wait);
        QCOMPARE(textOf("note"), "the time of day is empty");
        QCOMPARE(invoke({"--status"}).out.section('\n', 0, 0), "ready 0:00:06");

        const QString end = QTime::currentTime().addSecs(5 * 60).toString("HH:mm");
        browser.evaluate(QString("document.getElementById('clock').value = '%1'").arg(end));
        browser.evaluate("document.getElementById('countTo').click()");
        const QRegularExpression status("^running 0:0[45]:\\d\\d until " + end + ":00$");
        QString line;
        QTRY_VERIFY2_WITH_TIMEOUT(
            status.match(line = invoke({"--status"}).out.section('\n', 0, 0)).hasMatch(),
            qPrintable(line), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(
            QRegularExpression("^0:0[45]:\\d\\d$").match(pageText()).hasMatch(), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(shows("until"), Wait);
        QCOMPARE(textOf("until"), "until " + end + ":00");
        QVERIFY(!shows("note"));

        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shows("until"), Wait);
        QCOMPARE(pageText(), "0:00:06");
        QVERIFY(browser.load(url));
    }

    // The message link shows the messaging part alone, sends a stock message that the page
    // and --status show, keeps it across a reload, and cannot press GO!, not even by script.
    void messageLinkSendsMessagesOnly() {
        QCOMPARE(invoke({"--reset"}).exitCode, 0);
        QVERIFY(browser.load(messageLink));
        QTRY_VERIFY_WITH_TIMEOUT(shows("talk"), Wait);
        QCOMPARE(browser.evaluate("location.href").toString(), url);
        QVERIFY(!shows("desk"));
        const QString visibleButtons =
            "[...document.querySelectorAll('button')].filter((b) => b.offsetParent !== null)"
            ".map((b) => b.textContent)";
        QCOMPARE(browser.evaluate(visibleButtons).toStringList(),
                 QStringList({"Wrap up, please", "Five minutes left", "Time for questions",
                              "Please speak up", "Please slow down", "Send", "Hide"}));

        browser.evaluate("document.querySelector('#stock button').click()");
        QTRY_VERIFY_WITH_TIMEOUT(
            invoke({"--status"}).out.split('\n').contains("message Wrap up, please"), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(shows("message"), Wait);
        QCOMPARE(textOf("said"), "Wrap up, please");
        QVERIFY(!shows("dismissed"));

        const QString goByScript =
            "fetch('/go', {method: 'POST', headers: {Authorization: 'Bearer ' + "
            "sessionStorage.getItem('token')}}).then((r) => r.status)";
        QCOMPARE(browser.evaluate(goByScript).toInt(), 403);
        QCOMPARE(invoke({"--status"}).out.section('\n', 0, 0), "ready 0:00:06");

        QVERIFY(browser.reload());
        QTRY_VERIFY_WITH_TIMEOUT(shows("talk"), Wait);
        QVERIFY(!shows("desk"));
        QCOMPARE(browser.evaluate(goByScript).toInt(), 403);
        browser.evaluate(
            "document.getElementById('text').value = '<b>Questions</b> now';"
            "document.getElementById('send').click()");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("said"), QString("<b>Questions</b> now"), Wait);
        browser.evaluate("document.getElementById('hide').click()");
        QTRY_VERIFY_WITH_TIMEOUT(!shows("message"), Wait);
        const QStringList status = invoke({"--status"}).out.split('\n');
        QVERIFY2(status.filter(QRegularExpression("^(message|dismissed) ")).isEmpty(),
                 qPrintable(status.join(" | ")));

        // A message token that is not this timer's gets a plain line and no buttons.
        QVERIFY(browser.load(url + "#messages=" + QString(32, 'a')));
        QTRY_VERIFY_WITH_TIMEOUT(shows("refused"), Wait);
        QVERIFY(!shows("talk"));
        QVERIFY2(textOf("refused").contains("message token of this link is not this timer's"),
                 qPrintable(textOf("refused")));
        QVERIFY(browser.load(url));
    }

    void statusAndWebTellTheAddress() {
        const Outcome status = invoke({"--status"});
        QCOMPARE(status.exitCode, 0);
        const QStringList lines = status.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1], address);
        QCOMPARE(lines[2], "control " + link);
        QCOMPARE(lines[3], "messages " + messageLink);
        // --web to a timer that serves already tells where, and starts nothing new.
        const Outcome web = invoke({"--web"});
        QCOMPARE(web.exitCode, 0);
        QCOMPARE(web.out.trimmed(), address + "\ncontrol " + link + "\nmessages " + messageLink);
    }

    // A port in use: one line on standard error, and the timer runs all the same, without
    // a page.
    void portInUse() {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        const QString other = otherFolder.filePath(PROGRAM_NAME);
        QVERIFY(desktop.copyProgram(otherFolder.path()));
        QProcess second;
        QVERIFY(startTimer(second, other, {QString("--web=%1").arg(occupant.serverPort())}));
        const QStringList lines = servingComplaints(second);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QString::number(occupant.serverPort())), qPrintable(lines[0]));
        QCOMPARE(second.state(), QProcess::Running);
        const Outcome status = invoke(other, {"--status"});
        QCOMPARE(status.exitCode, 0);
        QCOMPARE(status.out.trimmed(), "ready 0:15:00");
        stop(second);
    }

    // The web server is a module beside the program; a program copied without it says so in
    // one line on standard error when asked to serve, and runs all the same, without a page.
    void withoutItsWebModule() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString alone = folder.filePath(PROGRAM_NAME);
        QVERIFY(QFile::copy(program(), alone));
        QProcess second;
        QVERIFY(startTimer(second, alone, {QString("--web=%1").arg(freePort())}));
        QCOMPARE(servingComplaints(second),
                 QStringList{PROGRAM_NAME ": cannot serve the page: no libvandrelix-web.so beside "
                                          "the program; the timer runs without it"});
        QCOMPARE(second.state(), QProcess::Running);
        QCOMPARE(invoke(alone, {"--status"}).exitCode, 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        stop(second);
    }
};

QTEST_MAIN(WebEndToEndTest)
#include "tst_e2e_web.moc"
