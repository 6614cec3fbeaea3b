#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace countdown {

// Room kept free around the message's text, in pixels.
inline constexpr int MessageMarginX = 8;
inline constexpr int MessageMarginY = 3;

// Whether a flashing line is inverted so long after it was shown: for the first half of each
// second of the first five, so it never turns over more than once a second.
bool flashInverted(qint64 msSinceShown);

// The message to the speaker as one line of the window: white bold text on black, broken
// into lines rather than cut when it is wider than the line. A click on it, or Escape while
// it has the focus, dismisses it.
class MessageLine : public QWidget {
    Q_OBJECT

public:
    explicit MessageLine(QWidget* parent = nullptr);

    // A new message: shown from now, inverting once a second for 5 s with flash.
    void showText(const QString& text, bool flash);
    // Tells screen readers of the message: once for each new one, by the line that shows it.
    void announce();
    QString text() const { return m_text; }
    bool isInverted() const;
    bool isFlashing() const { return m_flash.isActive(); }
    // The line's size for its text broken at no more than maxWidth, at least minWidth wide.
    QSize sizeFor(int minWidth, int maxWidth) const;

signals:
    void dismissed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void flashStep();

    QString m_text;
    QTimer m_flash;
    QElapsedTimer m_shown;
};

}  // namespace countdown
