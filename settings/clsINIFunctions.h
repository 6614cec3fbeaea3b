#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "settings/FormPlacement.h"
#include "settings/SettingsKeys.h"

// Access to one INI file. Nothing is cached but inside a Hold: every call reads the file afresh,
// and every write replaces it atomically.
//
// GetKey, SaveKey and the deletions use the profile reader and writer (case-insensitive
// names, values trimmed, a value quoted whole read without its quotes). The line tests,
// existence tests and counts read the file as plain lines with stricter rules: a line ends
// at CR or CR LF (a lone LF stays inside the line), nothing is trimmed, a section header
// must match "[Section]" exactly, and a key matches when its line starts with the key's text.
class clsINIFunctions {
public:
    QString INIfile() const { return m_INIfile; }
    void setINIfile(const QString& path) {
        m_INIfile = path;
        m_held.reset();
    }

    // While it lives, GetKey reads the file once and answers from that reading, for the burst
    // of reads a window makes as it loads; a write through the same object reads it anew.
    class Hold {
    public:
        explicit Hold(clsINIFunctions& file) : m_file(file) { m_file.m_holding = true; }
        ~Hold() {
            m_file.m_holding = false;
            m_file.m_held.reset();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        clsINIFunctions& m_file;
    };

    short DeleteKey(const QString& Section, const QString& Key);
    short DeleteKeyValue(const QString& Section, const QString& Key);
    short DeleteSection(const QString& Section);
    void GetFormProperties(settings::FormPlacement& WhatForm, const QString& WhatSection);
    QString GetKey(const QString& Section, const QString& Key, const QString& Default);
    // With the table's default; a key whose default is worked out where it is read gives ""
    // unless the caller passes that default.
    QString GetKey(const settings::SettingKey& key);
    QString GetKey(const settings::SettingKey& key, const QString& Default);
    bool ExistKey(const QString& Section, const QString& Key);
    // No value for a file without any line; callers here treat that as false.
    std::optional<bool> ExistSection(const QString& Section);
    short GetNumKeys(const QString& Section);
    int GetTotalKeys();
    int GetTotalSections();
    bool IsKey(const QString& strText);
    bool IsSection(const QString& strText);
    // 0 renamed; 1 no file; 2 no such section; 3 no key OldKeyName; 4 NewKeyName exists.
    short RenameKey(const QString& Section, const QString& OldKeyName, const QString& NewKeyName);
    short RenameSection(const QString& OldSectionName, const QString& NewSectionName);
    void SaveFormProperties(const settings::FormPlacement& WhatForm, const QString& WhatSection);
    short SaveKey(const QString& Section, const QString& Key, const QString& KeyValue);
    short SaveKey(const settings::SettingKey& key, const QString& KeyValue);

private:
    bool filePresent() const;

    QString m_INIfile;
    bool m_holding = false;
    std::optional<QByteArray> m_held;  // the Hold's reading, once made
};
