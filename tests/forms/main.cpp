// One executable for the forms layer: runs each test class in turn.
#include <QApplication>
#include <QTest>

#include <memory>

QObject* newTestValues();
QObject* newTestPropertyBag();
QObject* newTestSurface();
QObject* newTestCustomControl();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto* make : {newTestValues, newTestPropertyBag, newTestSurface, newTestCustomControl}) {
        const std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
