#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class Main;

namespace countdown {

class MessageLine;

// Where the banner of that size stands: centred under the strip, or above it when the
// strip's monitor has no room below; no wider than the monitor, and within its sides.
QRect bannerPlace(const QRect& strip, const QSize& size, const QRect& monitor);

// The message to the speaker under the compact strip: a borderless window of its own, as
// wide as the strip or as its text needs, up to the strip's monitor, that moves with the
// strip and stays on top when the strip does. It shows while a message shows and the strip
// is compact and shown.
class MessageBanner : public QWidget {
    Q_OBJECT

public:
    explicit MessageBanner(Main& form);

    MessageLine* line() const { return m_line; }
    // Shows, places or hides the banner as the strip and the message now are.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Main& m_form;
    MessageLine* m_line;
};

}  // namespace countdown
