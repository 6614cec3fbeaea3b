#pragma once

#include <QDialog>
#include <functional>

class gxButton;
class gxLabel;
class QCheckBox;
class QLabel;
namespace forms {
class Frame;
class Label;
class TextBox;
}  // namespace forms

// The " Timer Console": edits the set time, the warning, and the messages of the shared
// timer state, and saves them to Timer.ini. Made afresh for each opening, so nothing typed
// into an earlier opening survives.
class Prefs : public QDialog {
    Q_OBJECT

public:
    // owner: the main window the console stands over. UpdateTime shows RemainingTime on it.
    Prefs(QWidget* owner, std::function<void()> UpdateTime);

    // Opens a fresh console modally and returns once it has closed; the countdown goes on
    // meanwhile.
    static void Show(QWidget* owner, std::function<void()> UpdateTime);

    // Fills the fields from the shared state and places the dialog; run before showing.
    void Form_Load();

    // Handlers.
    void cmdSave_Click();
    void cmdCancel_Click();
    void chkIsWarning_Click();
    void chkIsPopMessage_Click();
    void txtHours_LostFocus();
    void txtMinutes_LostFocus();
    void txtSeconds_LostFocus();
    void txtWarnHrs_LostFocus();
    void txtWarnMins_LostFocus();
    void txtWarnSecs_LostFocus();

    // Whether the countdown stood at its set time when the console opened.
    bool ResetOnSave() const { return m_resetOnSave; }

    // The controls, in the order of the dialog's definition.
    forms::TextBox* txtPausedMessage;
    gxButton* cmdSave;
    forms::Frame* Frame2;
    forms::TextBox* txtWarnMins;
    forms::TextBox* txtWarnSecs;
    forms::TextBox* txtWarnHrs;
    QCheckBox* chkIsWarning;
    forms::Label* lblWarn[4];  // elements 1 to 3
    forms::TextBox* txtTimesUpMessage;
    gxLabel* gxLabel1;
    gxLabel* gxLabel3;
    gxLabel* gxLabel2;
    QLabel* pic;
    forms::Label* lblVer;
    forms::Label* Label9;
    forms::Label* Label8;
    forms::Label* Label7;
    forms::Frame* Frame1;
    forms::TextBox* txtSeconds;
    forms::TextBox* txtMinutes;
    forms::TextBox* txtHours;
    forms::Label* lblSetTime;
    forms::Label* Label6;
    forms::Label* Label5;
    forms::Label* Label4;
    forms::TextBox* txtMessage;
    QCheckBox* chkIsPopMessage;
    gxButton* cmdCancel;
    forms::Label* Label1;
    forms::Label* Label12;

public slots:
    // Every way of closing (Save, Cancel, the close button, Escape) comes through here.
    void done(int result) override;

private:
    void Form_Unload(bool& Cancel);
    void NormaliseField(forms::TextBox* field, double largest, bool rebuildsPreview);
    void EnableWarning(bool on);
    void ConnectAccessibility();

    std::function<void()> m_updateTime;
    bool m_resetOnSave = false;
    bool m_unloaded = false;
};
