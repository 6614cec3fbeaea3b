// The page and the server's refusals in the timer's language, as a translator installed at
// start gives it: the page's marked texts against its table, the page in English exactly as
// written, translations escaped wherever they stand, refusals translated for the client and in
// English in the log, and the data of every route untranslated.
#include "WebClient.h"
#include "support/ControlledTimer.h"
#include "support/LogCapture.h"
#include "web/ControlToken.h"
#include "web/PageTexts.h"
#include "web/WebServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

const QString Open = QStringLiteral("\u27e8"), Close = QStringLiteral("\u27e9");

// A language of the test's own: the texts it is given as given, every other text of every
// context in angle brackets, or, told to, as it is.
class Translator : public QTranslator {
public:
    QHash<QByteArray, QString> texts;  // by source text
    bool bracketOthers = true;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (const auto it = texts.find(source); it != texts.end()) return *it;
        return bracketOthers ? Open + QString::fromUtf8(source) + Close : QString();
    }
    bool isEmpty() const override { return false; }
};

QByteArray markedPage() {
    QFile file(QStringLiteral(":/web/Page.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray scriptOf(const QByteArray& page) {
    const qsizetype open = page.indexOf("<script>"), close = page.indexOf("</script>");
    return open >= 0 && close > open ? page.mid(open + 8, close - open - 8) : QByteArray();
}

}  // namespace

class PageLanguageTest : public QObject, ControlledTimer {
    Q_OBJECT

    std::unique_ptr<web::WebServer> server;
    std::unique_ptr<Translator> translator;
    QTemporaryDir agendaFolder;

    // Made after the language is set, as the timer makes it at the first serve.
    bool serve(const web::Limits& limits = {}) {
        server = std::make_unique<web::WebServer>(*form, *control, *agenda, limits);
        return server->start(0, false, nullptr);
    }

    Translator& speak() {
        translator = std::make_unique<Translator>();
        QCoreApplication::installTranslator(translator.get());
        return *translator;
    }

    Reply get(const QByteArray& path) {
        Client client(server->port());
        if (!client.connected()) return {};
        client.send(request("GET", path, server->port()));
        return client.reply();
    }

    // The page as a browser takes it: its policy lets its one script run, as served.
    static void checkPolicy(const Reply& reply) {
        QCOMPARE(reply.body.count("<script>"), 1);
        QCOMPARE(reply.body.count("</script>"), 1);
        const QByteArray hash =
            QCryptographicHash::hash(scriptOf(reply.body), QCryptographicHash::Sha256).toBase64();
        QVERIFY2(reply.header("content-security-policy").contains("'sha256-" + hash + "'"),
                 reply.header("content-security-policy"));
    }

private slots:
    void init() {
        open("[Settings]\r\nSetTime=0:00:05\r\nWarnTime=0:00:03\r\n");
        QVERIFY(agendaFolder.isValid());
    }

    void cleanup() {
        server.reset();
        if (translator) QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        close();
    }

    void cleanupTestCase() { fixture::removeProgramFiles(); }

    // lupdate finds the page's texts only in the table, and the server replaces only those.
    void pageMarksTheTableTexts() {
        const QByteArray page = markedPage();
        QVERIFY(!page.isEmpty());
        QSet<QByteArray> marked;
        const qsizetype scriptStart = page.indexOf("<script>"),
                        scriptEnd = page.indexOf("</script>");
        for (qsizetype open = page.indexOf(web::MarkOpen); open >= 0;
             open = page.indexOf(web::MarkOpen, open + 2)) {
            const qsizetype close = page.indexOf(web::MarkClose, open + 2);
            QVERIFY2(close > open, "a mark that is not closed");
            const QByteArray text = page.mid(open + 2, close - open - 2);
            QVERIFY2(!text.contains(web::MarkOpen) && !text.contains('\n'), text);
            // The server escapes a text of the script for a string literal in double quotes.
            if (open > scriptStart && open < scriptEnd)
                QVERIFY2(page[open - 1] == '"' && page[close + 2] == '"', text);
            marked << text;
        }
        QSet<QByteArray> table;
        for (const char* text : web::pageTexts()) table << QByteArray(text);
        const QSet<QByteArray> unlisted = marked - table, unmarked = table - marked;
        QVERIFY2(unlisted.isEmpty(), "marked, not in the table: " + unlisted.values().join(", "));
        QVERIFY2(unmarked.isEmpty(), "in the table, not marked: " + unmarked.values().join(", "));
    }

    // Without a translation the page is the page as written, marks aside: what it always was.
    void pageInEnglishAsWritten() {
        QVERIFY(serve());
        const Reply reply = get("/");
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, markedPage().replace(web::MarkOpen, "").replace(web::MarkClose, ""));
        checkPolicy(reply);
    }

    // Every marked text, in the HTML and in the script alike, comes in the timer's language,
    // and nothing else of the page changes; the data of the routes stay as they are.
    void pageInTheTimersLanguage() {
        QVERIFY(serve());
        const QString path = agendaFolder.filePath("talks.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("title,duration,note\nWelcome,0:00:02,Doors open\nTalk,0:00:05,\n");
        file.close();
        QStringList faults;
        QVERIFY2(agenda->load(path, &faults), qPrintable(faults.join('\n')));
        const QByteArray state = get("/state").body, rundown = get("/agenda").body;
        QVERIFY(state.contains("\"ready\"") && rundown.contains("Welcome"));

        speak();
        QVERIFY(serve());
        const Reply reply = get("/");
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, markedPage()
                                 .replace(web::MarkOpen, Open.toUtf8())
                                 .replace(web::MarkClose, Close.toUtf8()));
        checkPolicy(reply);
        QCOMPARE(get("/state").body, state);
        QCOMPARE(get("/agenda").body, rundown);
    }

    // A translation with the page's own syntax in it stays text: it neither breaks out of an
    // element, an attribute or a string literal, nor ends the script.
    void translationsEscaped_data() {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QByteArray>("served");  // as it must stand in the page

        QTest::newRow("element") << QByteArray("Segment") << "Ab<b>schnitt</b> & \"Teil\""
                                 << QByteArray(
                                        "<th>Ab&lt;b&gt;schnitt&lt;/b&gt; &amp; &quot;Teil&quot;"
                                        "</th>");
        QTest::newRow("attributes") << QByteArray("Message to the speaker") << "Sag \"es\" <jetzt>"
                                    << QByteArray(
                                           "aria-label=\"Sag &quot;es&quot; &lt;jetzt&gt;\" "
                                           "placeholder=\"Sag &quot;es&quot; &lt;jetzt&gt;\"");
        QTest::newRow("string literal")
            << QByteArray("until {time}") << "bis {time}\"); alert(\"x"
            << QByteArray("\"bis {time}\\\"); alert(\\\"x\".replace(\"{time}\"");
        QTest::newRow("end of the script")
            << QByteArray("dismissed {time}") << "</script><script>alert(1)</script> {time}"
            << QByteArray(
                   "\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e "
                   "{time}\"");
        QTest::newRow("backslash and line ends")
            << QByteArray("The timer could not be reached.") << QString("a\\b\nc\rd\u2028e'f")
            << QByteArray("say(\"a\\\\b\\nc\\u000dd\\u2028e'f\", true)");
    }

    void translationsEscaped() {
        QFETCH(QByteArray, english);
        QFETCH(QString, translation);
        QFETCH(QByteArray, served);
        Translator& language = speak();
        language.bracketOthers = false;
        language.texts.insert(english, translation);
        QVERIFY(serve());
        const Reply reply = get("/");
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.body.contains(served), reply.body);
        QVERIFY(!reply.body.contains(web::MarkOpen + english));
        checkPolicy(reply);
    }

    // A refusal the page shows, or a browser shows in place of the page, is in the timer's
    // language; the log keeps to English.
    void refusalsInTheTimersLanguage_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");  // none: only connects
        QTest::addColumn<bool>("token");       // the run's own, or one of another run
        QTest::addColumn<int>("crowd");  // connections already open, as many as the server takes
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");

        QTest::newRow("no such page")
            << QByteArray("GET") << QByteArray("/nowhere") << false << 0 << 404 << "no such page";
        QTest::newRow("a control route in the address bar")
            << QByteArray("GET") << QByteArray("/go") << false << 0 << 405
            << "method not allowed here";
        QTest::newRow("a token of another run")
            << QByteArray("POST") << QByteArray("/go") << false << 0 << 403
            << "the control token is missing or wrong";
        QTest::newRow("next without an agenda") << QByteArray("POST") << QByteArray("/next") << true
                                                << 0 << 409 << "no agenda is loaded";
        QTest::newRow("the agenda without one") << QByteArray("GET") << QByteArray("/agenda")
                                                << false << 0 << 404 << "no agenda is loaded";
        QTest::newRow("every place taken") << QByteArray() << QByteArray() << false << 2 << 503
                                           << "too many connections; try again later";
    }

    void refusalsInTheTimersLanguage() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(bool, token);
        QFETCH(int, crowd);
        QFETCH(int, status);
        QFETCH(QString, reason);
        speak();
        web::Limits limits;
        if (crowd > 0) limits.connections = crowd;
        QVERIFY(serve(limits));
        std::vector<std::unique_ptr<Client>> open;
        for (int i = 0; i < crowd; ++i) {
            open.push_back(std::make_unique<Client>(server->port()));
            QVERIFY(open.back()->connected());
        }
        LogCapture log("vandrelix.web", QStringLiteral("vandrelix.web.debug=true"));
        Client client(server->port());
        QVERIFY(client.connected());
        // Refused as it connects, it is sent nothing, which could only cut the refusal short.
        if (!path.isEmpty())
            client.send(request(method, path, server->port(),
                                "Authorization: Bearer " +
                                    (token ? server->token() : web::newControlToken()) +
                                    "\r\nContent-Length: 0\r\n"));
        const Reply reply = client.reply();
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromUtf8(reply.body), Open + reason + Close + u'\n');
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(QStringLiteral(": %1 %2").arg(status).arg(reason)),
                 qPrintable(lines[0]));
    }

    // The user reads why the port was not had in the timer's language; the log, in English.
    void startFailureInTheTimersLanguage() {
        speak();
        QVERIFY(serve());
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost));
        LogCapture log("vandrelix.web", QStringLiteral("vandrelix.web.debug=true"));
        QString error;
        QVERIFY(!server->start(occupant.serverPort(), false, &error));
        const QString tried = QStringLiteral("127.0.0.1 port %1: ").arg(occupant.serverPort());
        const QString still =
            QStringLiteral("; it is still served on 127.0.0.1 port %1").arg(server->port());
        QVERIFY2(error.startsWith(Open + "cannot serve the page on " + tried), qPrintable(error));
        QVERIFY2(error.endsWith(Open + still + Close), qPrintable(error));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("vandrelix.web: cannot serve the page on " + tried),
                 qPrintable(lines[0]));
        QVERIFY2(lines[0].endsWith(still), qPrintable(lines[0]));
    }
};

QTEST_MAIN(PageLanguageTest)
#include "tst_web_language.moc"
