#pragma once

// A real main window with an agenda on it, on a wall clock the test moves by hand at nine
// o'clock, its cues and message boxes recorded and its files in a folder of its own: what the
// agenda suites drive.
#include "agenda/Agenda.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class AgendaTimer {
protected:
    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;
    std::unique_ptr<agenda::Agenda> run;
    std::unique_ptr<QTemporaryDir> folder;

    // Ready at a set time of 0:15:00 with the warning at 0:01:00, the settings in the folder.
    void setUpTimer() {
        mGlobal::State = {};
        mGlobal::State.SetTime = 15 * 60;
        mGlobal::State.WarnTime = 60;
        mGlobal::State.TimesUpMessage = "TIME'S UP!";
        folder = std::make_unique<QTemporaryDir>();
        mGlobal::SettingsFile.setINIfile(folder->filePath("Timer.ini"));
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        clock.now = 9 * 3600;
        form->bReset_Click();
        run = std::make_unique<agenda::Agenda>(*form, clock);
        form->setRundown(*run);
    }

    void tearDownTimer() {
        run.reset();
        form.reset();
        messages.reset();
        cues.reset();
        folder.reset();
    }

    // The file in the folder; its path, or empty when it cannot be written.
    QString write(const QByteArray& csv, const QString& name = QStringLiteral("talks.csv")) {
        const QString path = folder->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(csv);
        return path;
    }

    void load(const QByteArray& csv) {
        QStringList faults;
        QVERIFY2(run->load(write(csv), &faults), qPrintable(faults.join('\n')));
    }

    // The wall clock's seconds pass; t fires while it is on, and what waits in the event
    // queue (the next segment that goes on by itself) runs.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) {
            ++clock.now;
            if (form->t.isActive()) form->t_Timer();
            QCoreApplication::processEvents();
        }
    }
};
