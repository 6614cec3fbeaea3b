#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>

// Byte strings from literals, embedded NULs included.
template <std::size_t N>
QByteArray bytes(const char (&s)[N]) {
    return QByteArray(s, qsizetype(N - 1));
}

// In a data row: the file does not exist at all.
inline const QByteArray kNoFile = QByteArrayLiteral("<no file>");

// A fresh folder per test holding Timer.ini.
class IniFixture {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("Timer.ini")); }
    QString folder() const { return m_dir.path(); }

    void write(const QByteArray& content) const {
        if (content == kNoFile) {
            QFile::remove(path());
            return;
        }
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }
    QByteArray read() const {
        QFile f(path());
        if (!f.exists()) return kNoFile;
        if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<unreadable>");
        return f.readAll();
    }
    // Whatever the folder holds besides the file: leftovers of a write.
    QStringList others() const {
        QStringList names = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("Timer.ini"));
        return names;
    }

private:
    QTemporaryDir m_dir;
};
