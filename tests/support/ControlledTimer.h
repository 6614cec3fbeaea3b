#pragma once

// A real main window and its control object, on a wall clock the test moves by hand, with
// its cues and message boxes recorded: what the remote control and the web server drive.
#include "agenda/Agenda.h"
#include "global/mGlobal.h"
#include "main/Main.h"
#include "remote/TimerControl.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <memory>

class ControlledTimer {
protected:
    DrivenClock clock;
    std::unique_ptr<CueRecorder> cues;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Main> form;
    std::unique_ptr<agenda::Agenda> agenda;
    std::unique_ptr<remote::TimerControl> control;

    // Loaded from these settings at ten o'clock, with no cue heard yet.
    void open(const QByteArray& settings) {
        fixture::writeSettings(settings);
        mGlobal::State = {};
        cues = std::make_unique<CueRecorder>();
        messages = std::make_unique<MessageRecorder>();
        form = std::make_unique<Main>(clock);
        form->Form_Load();
        mGlobal::State.HasSoundDevice = true;
        agenda = std::make_unique<agenda::Agenda>(*form, clock);
        form->setRundown(*agenda);
        control = std::make_unique<remote::TimerControl>(*form, *agenda);
        clock.now = 10 * 3600;
        cues->names.clear();
    }

    void close() {
        control.reset();
        agenda.reset();
        form.reset();
        messages.reset();
        cues.reset();
    }

    // The wall clock's second changes, then t fires.
    void step() {
        ++clock.now;
        form->t_Timer();
    }

    QString shown() const { return control->state() + ' ' + control->remainingTime(); }

    static QByteArray settingsFile() {
        QFile file(fixture::programFile("Timer.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
    }
};
