// Feeds arbitrary files and names to the settings reader and writer. Besides not
// crashing, a write must read back, must not disturb other keys, and a deleted
// section must be gone.
#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/ProfileFile.h"
#include "settings/clsINIFunctions.h"

namespace profile = settings::profile;

namespace {

// Marks "not found": no file value can hold it, since values are trimmed and the
// fuzzed fallback is never used with it.
const std::string kAbsent = "\x01<absent>";

// Only a nonempty run of ASCII letters and digits passes; inMemory runs its write-and-read-back
// checks only when both names pass.
bool plainName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// What a lookup should give back after value v is written: v cut at its first NUL, CR or LF,
// trimmed of spaces and tabs, stripped of one pair of enclosing quotes, then cut to the limit. For
// example, "  \"ab\" \r\nx" becomes "ab".
std::string expectedValue(std::string v) {
    // The three-character string is built with its length, since a plain "\0\r\n" literal would
    // end at the NUL.
    v = v.substr(0, v.find_first_of(std::string("\0\r\n", 3)));
    const auto first = v.find_first_not_of(" \t");
    // A value of blanks alone reads back empty.
    if (first == std::string::npos) return {};
    v = v.substr(first, v.find_last_not_of(" \t") - first + 1);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(profile::cutToLimit(v));
}

// Aborting makes libFuzzer keep the input as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

void inMemory(const std::string& content, const std::string& section, const std::string& key,
              const std::string& value) {
    // Adding "Z" gives a different key and section that stay plain whenever key and section are,
    // so the write can be checked not to touch them.
    const std::string other = key + "Z";
    const std::string otherSection = section + "Z";
    const std::string otherBefore = profile::lookup(content, section, other, kAbsent);
    const std::string elsewhereBefore = profile::lookup(content, otherSection, key, kAbsent);

    const auto written = profile::edited(content, section, key, value);
    // When edited gives nothing, the content counts as unchanged.
    const std::string& after = written ? *written : content;
    if (plainName(section) && plainName(key)) {
        const std::string expected = expectedValue(value);
        check(profile::lookup(after, section, key, kAbsent) == expected);
        check(profile::lookup(after, section, other, kAbsent) == otherBefore);
        check(profile::lookup(after, otherSection, key, kAbsent) == elsewhereBefore);

        // Both key and value empty deletes the whole section, which must succeed even after the
        // write.
        const auto deleted = profile::edited(after, section, std::nullopt, std::nullopt);
        check(deleted.has_value());
        check(profile::lookup(*deleted, section, key, kAbsent) == kAbsent);
    }
    // The key is deleted from the original content only to exercise that path; its result is not
    // checked.
    profile::edited(content, section, key, std::nullopt);
}

void onFile(const QString& path, const std::string& content, const QString& section,
            const QString& key, const QString& value, std::uint8_t ops) {
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(content.data(), qint64(content.size()));
    }
    // The inner scope has closed the QFile, so the content is on disk before the reader opens the
    // path.
    clsINIFunctions ini;
    ini.setINIfile(path);
    ini.GetKey(section, key, value);
    ini.ExistKey(section, key);
    ini.GetNumKeys(section);
    ini.GetTotalKeys();
    ini.GetTotalSections();
    ini.IsKey(value);
    // The value also serves as a name to probe as a key and as a section.
    ini.IsSection(value);
    // Each bit of ops turns on one writer, run in this fixed order: ops = 3 saves the key and then
    // deletes its value.
    if (ops & 1) ini.SaveKey(section, key, value);
    if (ops & 2) ini.DeleteKeyValue(section, key);
    if (ops & 4) ini.RenameKey(section, key, value);
    if (ops & 8) ini.RenameSection(section, value);
    if (ops & 16) ini.DeleteKey(section, key);
    if (ops & 32) ini.DeleteSection(section);
    ini.ExistSection(section);
}

}  // namespace

// The directory is static, so every run reuses it and overwrites the same Timer.ini.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // tmpfs when there is one: every write flushes the file to disk.
    static QTemporaryDir dir(QDir("/dev/shm").exists()
                                 ? "/dev/shm/fuzz_settings-XXXXXX"
                                 : QDir::tempPath() + "/fuzz_settings-XXXXXX");
    FuzzedDataProvider fdp(data, size);
    // Bytes are taken in this order: section, key, value, the ops byte, then the rest as file
    // content.
    const std::string section = fdp.ConsumeRandomLengthString(24);
    const std::string key = fdp.ConsumeRandomLengthString(24);
    const std::string value = fdp.ConsumeRandomLengthString(400);
    const auto ops = fdp.ConsumeIntegral<std::uint8_t>();
    const std::string content = fdp.ConsumeRemainingBytesAsString();

    inMemory(content, section, key, value);
    onFile(dir.filePath("Timer.ini"), content, QString::fromStdString(section),
           QString::fromStdString(key), QString::fromStdString(value), ops);
    return 0;
}
