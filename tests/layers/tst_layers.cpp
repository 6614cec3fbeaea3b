// The folders are layers: a file may include its own folder and the folders below it, never
// one above. An include that runs up fails here, naming the file and the line.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// From the bottom up; folders on one rank do not include each other.
const QList<QStringList> Layers = {
    {"forms", "settings", "sound", "about"},
    {"controls"},
    {"global"},
    {"console"},
    {"main"},
    {"remote"},
    {"web", "agenda"},
    {"app"},
};

// Returns the index of the rank that lists the folder, counting from 0 at the bottom, or -1 if no
// rank names it.
int rankOf(const QString& folder) {
    for (qsizetype i = 0; i < Layers.size(); ++i)
        if (Layers[i].contains(folder)) return int(i);
    return -1;
}

// One include of a layered folder that the including file's layer may not see, or nothing.
QString upwardInclude(const QString& fromFolder, const QString& includedFolder) {
    // A folder including itself is always allowed, even for a folder that is not in Layers.
    if (includedFolder == fromFolder) return {};
    const int from = rankOf(fromFolder), to = rankOf(includedFolder);
    // Includes of names outside Layers, such as a library header directory, are never judged.
    if (to < 0) return {};  // not a folder of the program
    // A lower rank is allowed. An equal rank is refused as a sideways include, for example agenda
    // to web, both rank 6. A higher rank is refused as an upward include, for example console (3)
    // to main (4).
    if (to < from) return {};
    return to == from ? QStringLiteral("a folder beside its own")
                      : QStringLiteral("a folder above");
}

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the folder of the including file, the folder it includes and whether the rule
    // allows that include.
    void ruleJudgesIncludes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("included");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("own folder") << "web"
                                    << "web" << true;
        QTest::newRow("down") << "app"
                              << "forms" << true;
        QTest::newRow("up") << "console"
                            << "main" << false;
        QTest::newRow("beside") << "forms"
                                << "settings" << false;
        QTest::newRow("beside, above the bus") << "agenda"
                                               << "web" << false;
        QTest::newRow("outside the layers") << "main"
                                            << "QtCore" << true;
    }
    void ruleJudgesIncludes() {
        QFETCH(QString, from);
        QFETCH(QString, included);
        QFETCH(bool, allowed);
        // An include is allowed exactly when upwardInclude gives no reason.
        QCOMPARE(upwardInclude(from, included).isEmpty(), allowed);
    }

    // Every top-level source folder must have a rank. A folder without one would be skipped by
    // noIncludeRunsUp and never checked.
    void everyFolderIsALayer() {
        QDir root(QStringLiteral(SOURCE_DIR));
        const QStringList known = {"bench", "docs", "resources", "tests", "tools", "translations"};
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (folder.startsWith(u'.') || folder.startsWith(QStringLiteral("build")) ||
                known.contains(folder))
                continue;
            QVERIFY2(rankOf(folder) >= 0,
                     qPrintable(folder + QStringLiteral("/ has no place among the layers")));
        }
    }

    void noIncludeRunsUp() {
        // Captures the first path segment of a quoted include that contains a slash. Includes
        // without a folder, or in angle brackets, do not match and pass unchecked.
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^/\"]+)/"));
        QStringList faults;
        int files = 0;
        for (const QStringList& rank : Layers)
            for (const QString& folder : rank) {
                QDirIterator it(
                    QStringLiteral(SOURCE_DIR "/") + folder,
                    {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.h.in")},
                    QDir::Files, QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    QFile file(it.next());
                    // A file that cannot be opened fails the test, and the message names the file.
                    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                    ++files;
                    int line = 0;
                    while (!file.atEnd()) {
                        ++line;
                        const auto m = include.match(QString::fromUtf8(file.readLine()));
                        if (!m.hasMatch()) continue;
                        const QString why = upwardInclude(folder, m.captured(1));
                        if (!why.isEmpty())
                            faults << QStringLiteral("%1:%2 includes %3/, %4")
                                          .arg(file.fileName().mid(sizeof(SOURCE_DIR)))
                                          .arg(line)
                                          .arg(m.captured(1), why);
                    }
                }
            }
        // Guards against a wrong SOURCE_DIR, which would find no files and let the test pass with
        // nothing checked.
        QVERIFY2(files > 0, "no source files found under " SOURCE_DIR);
        // Every fault is reported in one message, one per line, instead of stopping at the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
