#include "forms/FirstTouch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace forms {

namespace {

// Watches every event, as a key goes to whichever child has the focus, until the first that
// reaches the window or a child of it.
class FirstTouch : public QObject {
    Q_OBJECT

public:
    FirstTouch(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(&window), m_work(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress &&
            type != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !m_window || widget->window() != m_window) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        const auto work = std::exchange(m_work, {});
        deleteLater();
        if (work) work();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

}  // namespace

void afterFirstTouch(QWidget& window, std::function<void()> work) {
    new FirstTouch(window, std::move(work));
}

}  // namespace forms

#include "FirstTouch.moc"
