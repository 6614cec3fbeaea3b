// One executable for the settings file: runs each test class in turn.
#include "support/TestClasses.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

QObject* newTestValueForms();
QObject* newTestKeyAccess();
QObject* newTestIniFunctions();
QObject* newTestRobustness();
QObject* newTestKeyTable();
QObject* newTestSettingsFolder();
QObject* newTestSettingsCheck();
int rewriteLoop(const QString& path, qint64 start);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The robustness suite starts this binary again as the writer it kills.
    if (argc == 4 && std::strcmp(argv[1], "--rewrite-loop") == 0)
        return rewriteLoop(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]));
    return runTestClasses(
        argc, argv,
        {newTestValueForms, newTestKeyAccess, newTestIniFunctions, newTestRobustness,
         newTestKeyTable, newTestSettingsFolder, newTestSettingsCheck});
}
