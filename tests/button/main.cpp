#include <QApplication>

int runLooksTests(int argc, char** argv);
int runCaptionTests(int argc, char** argv);
int runInputTests(int argc, char** argv);
int runPropertiesTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    failed += runLooksTests(argc, argv);
    failed += runCaptionTests(argc, argv);
    failed += runInputTests(argc, argv);
    failed += runPropertiesTests(argc, argv);
    return failed;
}
