// One executable for the owner-drawn button: runs each test class in turn.
#include "support/TestClasses.h"

#include <QApplication>

QObject* newLooksTest();
QObject* newCaptionTest();
QObject* newInputTest();
QObject* newPropertiesTest();
QObject* newZoomTest();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses(
        argc, argv, {newLooksTest, newCaptionTest, newInputTest, newPropertiesTest, newZoomTest});
}
