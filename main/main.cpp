#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setStyleSheet("background: black");
    window.setFixedSize(2450 / 15, 630 / 15);
    window.show();
    return app.exec();
}
