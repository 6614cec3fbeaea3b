// One executable for the translations: the files as shipped, and the windows in each language.
#include "support/TestClasses.h"

#include <QApplication>

QObject* newTestTsFiles();
QObject* newTestInLanguages();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTestClasses(argc, argv, {newTestTsFiles, newTestInLanguages});
}
