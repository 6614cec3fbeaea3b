#include "agenda/AgendaFile.h"
#include "settings/ValueForms.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace agenda {

namespace {

// The field as it stands between separators: quoted when it holds a separator of either kind
// (a spreadsheet may be set to split on either), a quote or a line break.
QString field(const QString& text) {
    static const QString special = QStringLiteral(",;\"\r\n");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString timeField(const std::optional<int>& seconds) {
    return seconds ? settings::formatTime(*seconds) : QString();
}

}  // namespace

QByteArray agendaText(const QList<Segment>& segments) {
    QString text = QStringLiteral("title,duration,end,warning,caution,message,then,note\r\n");
    for (const Segment& s : segments) {
        const QString end =
            s.end ? s.end->toString(s.end->second() ? u"HH:mm:ss" : u"HH:mm") : QString();
        const QStringList fields = {
            field(s.title),
            timeField(s.duration),
            end,
            timeField(s.warning),
            timeField(s.caution),
            field(s.message),
            s.then == Then::Go ? QStringLiteral("go") : QStringLiteral("wait"),
            field(s.note)};
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

bool saveAgenda(const QString& path, const QList<Segment>& segments, QString* error) {
    const auto failed = [&](const QString& reason) {
        if (error)
            //: %1 is the file's name; %2 why it cannot be saved.
            *error = QCoreApplication::translate("Agenda", "cannot save %1: %2")
                         .arg(settings::plainText(QFileInfo(path).fileName()), reason);
        return false;
    };
    const QByteArray bytes = agendaText(segments);
    // No direct-write fallback: a save that fails leaves the old file whole.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit()) return failed(file.errorString());
    return true;
}

}  // namespace agenda
