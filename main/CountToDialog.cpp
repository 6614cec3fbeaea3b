// "Count to a time of day…": a time of day in the system's 12- or 24-hour form, and OK or
// Cancel. The field has the focus, so Enter is OK and Escape is Cancel from the start.
#include "main/CountToDialog.h"

#include "main/CountdownFace.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace countdown {

namespace {

// The next whole quarter hour at least a minute ahead: time to get ready, in a round figure.
QTime presetAfter(QTime now) {
    constexpr int quarter = 15 * 60;
    const int earliest = now.msecsSinceStartOfDay() / 1000 + 60;
    const int preset = (earliest + quarter - 1) / quarter * quarter;
    return QTime(0, 0).addSecs(preset);
}

}  // namespace

CountToDialog::CountToDialog(Face& face, QTime now, QWidget* parent)
    : QDialog(parent), m_face(face) {
    setWindowTitle(tr("Count to a time of day"));
    const QString purpose =
        tr("The countdown starts at once and ends the next time the clock shows this time: today "
           "if it is still ahead, otherwise tomorrow.");
    setAccessibleDescription(purpose);

    auto* explanation = new QLabel(purpose, this);
    explanation->setWordWrap(true);

    m_field = new QTimeEdit(this);
    m_field->setDisplayFormat(
        hoursAndMinutesFormat(QLocale::system().timeFormat(QLocale::ShortFormat)));
    // A time of day goes round: 23 hours and one more is 0.
    m_field->setWrapping(true);
    m_field->setTime(presetAfter(now));
    m_field->setAccessibleName(tr("Time of day"));
    m_field->setAccessibleDescription(tr("The hours and minutes the clock shows."));
    auto* caption = new QLabel(tr("&Time of day:"), this);
    caption->setBuddy(m_field);

    m_reason = new QLabel(this);
    // The face's words may quote what came from outside.
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setWordWrap(true);
    m_reason->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CountToDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CountToDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(caption, m_field);
    auto* layout = new QVBoxLayout(this);
    // Sized to its wrapped lines, and grown when a reason comes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(m_reason);
    layout->addWidget(buttons);
    setTabOrder(m_field, buttons);
    m_field->setFocus();
}

void CountToDialog::accept() {
    QString error;
    if (m_face.countTo(m_field->time(), &error)) {
        QDialog::accept();
        return;
    }
    m_reason->setText(error);
    m_reason->show();
    // The field is what needs correcting, and a reader says why when it reads it.
    m_field->setAccessibleDescription(error);
    m_field->setFocus();
}

QString hoursAndMinutesFormat(const QString& timeFormat) {
    struct Piece {
        QString text;
        QChar field;  // its letter, or null for text between fields
    };
    QList<Piece> pieces;
    for (qsizetype i = 0; i < timeFormat.size();) {
        const QChar c = timeFormat[i];
        qsizetype end = i + 1;
        QChar field;
        if (c == QLatin1Char('\'')) {
            // Quoted text runs to the next single quote; two in a row are a quote.
            while (end < timeFormat.size()) {
                if (timeFormat[end++] != QLatin1Char('\'')) continue;
                if (end < timeFormat.size() && timeFormat[end] == QLatin1Char('\''))
                    ++end;
                else
                    break;
            }
        } else if (QStringLiteral("hHmszt").contains(c)) {
            while (end < timeFormat.size() && timeFormat[end] == c) ++end;
            field = c;
        } else if (c.toLower() == QLatin1Char('a')) {
            if (end < timeFormat.size() && timeFormat[end].toLower() == QLatin1Char('p')) ++end;
            field = QLatin1Char('a');
        }
        pieces.append({timeFormat.mid(i, end - i), field});
        i = end;
    }

    const auto kept = [](QChar field) { return QStringLiteral("hHma").contains(field); };
    QString format;
    bool fieldBefore = false, keptBefore = false;
    QString between;
    for (const Piece& piece : pieces) {
        if (piece.field.isNull()) {
            between += piece.text;
            continue;
        }
        if (kept(piece.field)) {
            // Text before the first field stays, and text between two fields that stay.
            if (keptBefore || !fieldBefore) format += between;
            format += piece.text;
            keptBefore = true;
        }
        fieldBefore = true;
        between.clear();
    }
    return format;
}

}  // namespace countdown
