// The yardstick: the least a Qt Widgets program needs to show a countdown the way the timer
// does. A frameless 163 x 42 label at 0, 0; a click starts a 100 ms timer that reads the
// wall clock's time of day and takes a second off whenever its seconds field changed.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>

namespace {

class Countdown : public QLabel {
public:
    Countdown() : QLabel(nullptr, Qt::FramelessWindowHint | Qt::Tool) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, Qt::white);
        setPalette(colours);
        setAutoFillBackground(true);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(18);
        font.setBold(true);
        setFont(font);
        display(m_left);
        setGeometry(0, 0, 163, 42);
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            const int second = QTime::currentTime().second();
            if (second == m_second) return;
            m_second = second;
            if (m_left > 0) --m_left;
            display(m_left);
        });
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (m_poll.isActive()) return;
        m_second = QTime::currentTime().second();
        m_poll.start();
    }

private:
    void display(int seconds) {
        setText(QStringLiteral("%1:%2:%3")
                    .arg(seconds / 3600)
                    .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    }

    QTimer m_poll;
    int m_second = -1;
    int m_left = 5 * 60;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Countdown window;
    window.show();
    return application.exec();
}
