#include <QCoreApplication>
#include <cstdlib>
#include <cstring>

int runValueFormsTests(int argc, char** argv);
int runKeyAccessTests(int argc, char** argv);
int runIniFunctionsTests(int argc, char** argv);
int runRobustnessTests(int argc, char** argv);
int rewriteLoop(const QString& path, qint64 start);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The robustness suite starts this binary again as the writer it kills.
    if (argc == 4 && std::strcmp(argv[1], "--rewrite-loop") == 0)
        return rewriteLoop(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]));
    int failed = 0;
    failed += runValueFormsTests(argc, argv);
    failed += runKeyAccessTests(argc, argv);
    failed += runIniFunctionsTests(argc, argv);
    failed += runRobustnessTests(argc, argv);
    return failed;
}
