#include "remote/FolderLock.h"

#include "global/mGlobal.h"
#include "remote/BusLog.h"
#include "settings/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <signal.h>
#include <cerrno>

namespace remote {

FolderLock::FolderLock() = default;

FolderLock::~FolderLock() {
    settle();
}

void FolderLock::takeMeanwhile() {
    if (m_taking.valid() || m_file) return;
    // Decided here, so the thread only reads it.
    mGlobal::SettingsPath();
    m_taking = std::async(std::launch::async, [this] { return takeNow(); });
}

void FolderLock::settle() const {
    if (m_taking.valid()) m_taking.wait();
}

bool FolderLock::take() {
    if (m_taking.valid()) return m_taking.get();
    return takeNow();
}

bool FolderLock::takeNow() {
    if (m_file) return m_free;
    // A folder that is not the user's alone gets nothing from us, a lock neither.
    if (mGlobal::SettingsPath().isEmpty()) return true;
    const QString folder = mGlobal::SettingsFolder();
    QDir().mkpath(folder);
    m_file = std::make_unique<QLockFile>(folder + QStringLiteral("/Timer.lock"));
    // A timer runs for hours: only its end, never the lock's age, frees the lock.
    m_file->setStaleLockTime(0);
    m_free = m_file->tryLock();
    if (m_free) {
        // Only now: a save cut short here may be another timer's save still under way.
        settings::removeStaleSaves(mGlobal::SettingsPath());
        return true;
    }

    // Not even a crashed timer's lock can be cleared from a read-only folder, and no timer
    // can write Timer.ini there either.
    const bool readOnly = !QFileInfo(folder).isWritable();
    if (m_file->error() == QLockFile::LockFailedError && !readOnly) {
        qint64 holder = 0;
        m_file->getLockInfo(&holder, nullptr, nullptr);
        qCDebug(lcBus, "%ls is held by the timer of process %lld",
                qUtf16Printable(m_file->fileName()), holder);
        return false;
    }
    qCWarning(lcBus, "cannot make %ls: %s; a second timer here would not be stopped",
              qUtf16Printable(m_file->fileName()),
              readOnly                                        ? "the folder is read-only"
              : m_file->error() == QLockFile::PermissionError ? "no permission"
                                                              : "unknown error");
    m_free = true;
    return true;
}

bool FolderLock::heldByAnother() const {
    if (held() || mGlobal::SettingsPath().isEmpty()) return false;
    return heldByAnotherIn(mGlobal::SettingsFolder());
}

bool FolderLock::heldByAnotherIn(const QString& settingsFolder) {
    QLockFile file(settingsFolder + QStringLiteral("/Timer.lock"));
    qint64 holder = 0;
    if (!file.getLockInfo(&holder, nullptr, nullptr) || holder <= 0) return false;
    return holder != QCoreApplication::applicationPid() &&
           (kill(pid_t(holder), 0) == 0 || errno == EPERM);
}

bool FolderLock::held() const {
    settle();
    return m_file && m_file->isLocked();
}

}  // namespace remote
