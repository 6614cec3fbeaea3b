#pragma once

#include <QDialog>
#include <QString>
#include <QTime>

class QLabel;
class QTimeEdit;

namespace countdown {

class Face;

// Asks for the time of day to count down to, and sets it on OK. A time the face refuses
// leaves the dialog open with the reason, for the user to correct.
class CountToDialog : public QDialog {
    Q_OBJECT

public:
    // now is the local time of day; the field starts at the next whole quarter hour at
    // least a minute after it.
    CountToDialog(Face& face, QTime now, QWidget* parent = nullptr);

    void accept() override;

    QTimeEdit* field() const { return m_field; }
    // Empty until the face refused a time.
    QLabel* reason() const { return m_reason; }

private:
    Face& m_face;
    QTimeEdit* m_field;
    QLabel* m_reason;
};

// A locale's time format cut down to its hours, minutes and am/pm marker, with the text
// between them: "h:mm:ss AP t" gives "h:mm AP".
QString hoursAndMinutesFormat(const QString& timeFormat);

}  // namespace countdown
