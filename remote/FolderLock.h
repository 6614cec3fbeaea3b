#pragma once

#include <future>
#include <memory>

#include <QString>

class QLockFile;

namespace remote {

// Timer.lock beside Timer.ini, held by the timer of a settings folder for as long as it runs.
// The session bus finds a running timer only when both have a bus; the lock finds it always,
// so that no second timer writes the same Timer.ini.
class FolderLock {
public:
    FolderLock();
    ~FolderLock();

    // Takes the lock, or finds it taken by this invocation. False only while another timer
    // holds it: a crashed timer's lock is taken over, and a folder where no lock can be made
    // (read-only) runs the timer as it always did, since no other timer could hold one there.
    bool take();
    // Starts take() on a thread of its own, since the lock's file is synced to disk: a wait
    // the window need not share. The next take(), held() or heldByAnother() waits for it.
    void takeMeanwhile();
    // Whether this invocation holds the lock: not where none could be made.
    bool held() const;
    // Whether a live process other than this one holds it, looked at without taking it.
    bool heldByAnother() const;
    // The same for the lock in settingsFolder, asked before any application exists.
    static bool heldByAnotherIn(const QString& settingsFolder);

private:
    bool takeNow();
    void settle() const;

    mutable std::future<bool> m_taking;
    std::unique_ptr<QLockFile> m_file;
    bool m_free = false;  // what take() found
};

}  // namespace remote
