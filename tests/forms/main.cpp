// One executable for the forms layer: runs each test class in turn.
#include "support/TestClasses.h"

#include <QApplication>

QObject* newTestValues();
QObject* newTestPropertyBag();
QObject* newTestSurface();
QObject* newTestCustomControl();
QObject* newTestMonitors();
QObject* newTestFirstFrame();
QObject* newTestFirstTouch();
QObject* newTestLanguage();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses(argc, argv,
                          {newTestValues, newTestPropertyBag, newTestSurface, newTestCustomControl,
                           newTestMonitors, newTestFirstFrame, newTestFirstTouch, newTestLanguage});
}
