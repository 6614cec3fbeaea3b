// One executable for the gradient label: runs each test class in turn.
#include <QApplication>
#include <QTest>

#include <memory>

QObject* newTestLabelProperties();
QObject* newTestLabelPaint();
QObject* newTestLabelMouse();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto* make : {newTestLabelProperties, newTestLabelPaint, newTestLabelMouse}) {
        const std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
