#pragma once

#include <QFont>
#include <QWidget>

namespace forms {

// A frame around a group of controls: an etched line whose top edge runs through the
// middle of the caption's first line. Its children are placed from its outer top-left
// corner; a control standing on the top edge can take the caption's place.
class Frame : public QWidget {
    Q_OBJECT

public:
    explicit Frame(const QString& caption, QWidget* parent);

    QString Caption() const { return m_caption; }
    // The caption's own font; the frame's children keep the window's.
    void setCaptionFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_captionFont;
};

}  // namespace forms
