// Feeds arbitrary bytes to the agenda file's reader. Besides not crashing or hanging: a file is
// either read or refused with at least one fault, every fault is one line that names the file
// and a line number, and what is read lies in the agenda's limits and reads back the same from
// the text the writer makes of it.
#include "agenda/AgendaFile.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.csv");
    QStringList faults;
    const auto segments = agenda::readAgenda(bytes, name, &faults);
    if (!segments) {
        if (faults.isEmpty()) fault("a file is refused without a fault");
        static const QRegularExpression line(
            QStringLiteral("^fuzz\\.csv:[1-9][0-9]*: \\S[^\\n]*$"));
        for (const QString& f : faults)
            if (!line.match(f).hasMatch()) fault("a fault line does not name the file and a line");
        return 0;
    }
    if (!faults.isEmpty()) fault("a file that reads has faults");
    if (segments->isEmpty() || segments->size() > agenda::MaxSegments)
        fault("an agenda read has no segments or too many");
    for (const agenda::Segment& s : *segments) {
        if (s.title.trimmed().isEmpty()) fault("a segment has no title");
        if (s.duration.has_value() == s.end.has_value())
            fault("a segment has both or neither of a duration and an end");
        if (s.duration && (*s.duration < 1 || *s.duration > 86399))
            fault("a duration lies outside 0:00:01 to 23:59:59");
    }
    QStringList again;
    const auto reread = agenda::readAgenda(agenda::agendaText(*segments), name, &again);
    if (!reread || *reread != *segments) fault("the written text does not read back the same");
    return 0;
}
