#pragma once
// Shared helpers of the label tests: labels made and shown the way a window makes them,
// pixel access on the surface, mouse events sent the way Qt delivers them, and a log of
// the label's events in the order they were raised.

#include "controls/label/gxLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <memory>

namespace labeltest {

inline QRgb rgbOf(forms::Color c) {
    return forms::toQColor(c).rgb();
}

inline QRgb pixel(const gxLabel& l, int x, int y) {
    return l.surface().image().pixel(x, y);
}

// A newly placed label of the given size, with no border and no caption unless the test
// sets them, shown (so painting runs from now on).
inline std::unique_ptr<gxLabel> shownLabel(int width, int height, QWidget* parent = nullptr) {
    auto label = std::make_unique<gxLabel>(parent);
    label->InitNew();
    label->setBorderEffect(0);
    label->setCaption(QString());
    label->resize(width, height);
    label->show();
    return label;
}

inline void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void click(QWidget* w, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, button, at);
    sendMouse(w, QEvent::MouseButtonRelease, button, at);
}

// Qt's order for a double click: press, release, double click, release.
inline void doubleClick(QWidget* w, QPointF at) {
    click(w, at);
    sendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    sendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

inline void move(QWidget* w, QPointF at) {
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Every event of the label, by name, in the order raised (direct connections).
class EventLog : public QObject {
public:
    QStringList events;

    explicit EventLog(gxLabel* l) {
        const auto mouse = [this](const char* name) {
            return [this, name](short& b, short& s, float& x, float& y) {
                events << QString("%1(%2,%3,%4,%5)").arg(name).arg(b).arg(s).arg(x).arg(y);
            };
        };
        connect(l, &gxLabel::Click, this, [this] { events << "Click"; });
        connect(l, &gxLabel::DblClick, this, [this] { events << "DblClick"; });
        connect(l, &gxLabel::GoToURL, this,
                [this](QString& url, bool&) { events << "GoToURL(" + url + ")"; });
        connect(l, &gxLabel::MouseDown, this, mouse("MouseDown"));
        connect(l, &gxLabel::MouseEnter, this, [this] { events << "MouseEnter"; });
        connect(l, &gxLabel::MouseExit, this, [this] { events << "MouseExit"; });
        connect(l, &gxLabel::MouseMove, this, mouse("MouseMove"));
        connect(l, &gxLabel::MouseUp, this, mouse("MouseUp"));
        connect(l, &gxLabel::TitleBarClick, this, mouse("TitleBarClick"));
        connect(l, &gxLabel::TitleBarDblClick, this, [this] { events << "TitleBarDblClick"; });
    }

    // The names alone, without arguments.
    QStringList names() const {
        QStringList out;
        for (const QString& e : events) out << e.section('(', 0, 0);
        return out;
    }
};

}  // namespace labeltest
