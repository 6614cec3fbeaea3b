// One executable for the gradient label: runs each test class in turn.
#include "support/TestClasses.h"

#include <QApplication>

QObject* newTestLabelProperties();
QObject* newTestLabelPaint();
QObject* newTestLabelMouse();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses(argc, argv,
                          {newTestLabelProperties, newTestLabelPaint, newTestLabelMouse});
}
