#pragma once

// Runs the test classes of one executable in turn. Given a class name first
// ("tst_forms TestSurface lineRunsEitherWay"), runs that class alone with the arguments
// after it, so a single class or test can be picked out.
#include <QObject>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

using MakeTestClass = QObject* (*)();

inline int runTestClasses(int argc, char** argv, std::initializer_list<MakeTestClass> classes) {
    std::vector<std::unique_ptr<QObject>> tests;
    for (MakeTestClass make : classes) tests.emplace_back(make());
    if (argc > 1 && argv[1][0] != '-') {
        for (const auto& test : tests)
            if (std::strcmp(test->metaObject()->className(), argv[1]) == 0) {
                argv[1] = argv[0];
                return QTest::qExec(test.get(), argc - 1, argv + 1);
            }
    }
    int failed = 0;
    for (const auto& test : tests) failed += QTest::qExec(test.get(), argc, argv);
    return failed;
}
