#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace countdown {

// A line of the agenda in full screen (the segment, the next one, the over or under): white
// bold text on black in the largest size up to its font's that fits the line, broken into
// lines rather than cut. It fits itself again whenever its text or its size changes.
class AgendaLine : public QWidget {
    Q_OBJECT

public:
    AgendaLine(const QString& name, QWidget* parent);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The font at the largest size the line may take.
    void setLargestFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString m_text;
    QFont m_largest;
};

}  // namespace countdown
