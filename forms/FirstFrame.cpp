#include "forms/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace forms {

namespace {

// The frame reaches the window system as the first paint event returns, so the work goes
// after it in the event queue. The window's own paint is not enough to wait for: opaque
// children covering it leave it nothing to paint.
class FirstPaint : public QObject {
    Q_OBJECT

public:
    explicit FirstPaint(QWidget& window) : QObject(&window), m_window(window) {
        qApp->installEventFilter(this);
        m_latest.setSingleShot(true);
        connect(&m_latest, &QTimer::timeout, this, &FirstPaint::run);
        m_latest.start(LatestFirstFrameMs);
    }
    void add(std::function<void()> work) { m_work.push_back(std::move(work)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            qApp->removeEventFilter(this);
            m_latest.stop();
            QTimer::singleShot(0, this, &FirstPaint::run);
        }
        return false;
    }

private:
    void run() {
        qApp->removeEventFilter(this);
        m_latest.stop();
        // Work may add more, or end the program; each piece runs once.
        const auto work = std::exchange(m_work, {});
        deleteLater();
        for (const auto& w : work) w();
    }

    QWidget& m_window;
    std::vector<std::function<void()>> m_work;
    QTimer m_latest;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> work) {
    auto* watcher = window.findChild<FirstPaint*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watcher) watcher = new FirstPaint(window);
    watcher->add(std::move(work));
}

}  // namespace forms

#include "FirstFrame.moc"
