// The program to assistive technology through Qt's accessibility layer, and the keyboard on
// the countdown window: runs each test class in turn.
#include "support/TestClasses.h"

#include <QApplication>

QObject* newControlsTest();
QObject* newConsoleTest();
QObject* newStripTest();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses(argc, argv, {newControlsTest, newConsoleTest, newStripTest});
}
