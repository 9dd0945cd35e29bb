#pragma once

#include <cstring>
#include <QCoreApplication>
#include <QTest>
#include <vector>

// One test program per subsystem runs each of its test classes in turn and fails if any failed.
// "tst_x ClassName [QtTest options and functions]" runs only that class.
// Usage: ORVIK_TEST_MAIN(FirstTest, SecondTest, ...), or ORVIK_WIDGETS_TEST_MAIN(...) for tests of
// widgets (it needs <QApplication> included first).
template <typename Test>
int runOne(int argc, char* argv[])
{
    const char* className = Test::staticMetaObject.className();
    if (argc > 1 && std::strcmp(argv[1], className) == 0) {
        std::vector<char*> rest{argv[0]};
        rest.insert(rest.end(), argv + 2, argv + argc);
        Test test;
        return QTest::qExec(&test, int(rest.size()), rest.data());
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}

template <typename Application, typename... Tests>
int runTests(int argc, char* argv[])
{
    Application app(argc, argv);
    const bool oneClass = argc > 1 && ((std::strcmp(argv[1], Tests::staticMetaObject.className()) == 0) || ...);
    int failures = 0;
    (
        [&] {
            if (!oneClass || std::strcmp(argv[1], Tests::staticMetaObject.className()) == 0) {
                failures += runOne<Tests>(argc, argv);
            }
        }(),
        ...);
    // Work the tests left queued (tasks woken as their owners went, deferred deletions) runs to
    // its end, so nothing of Orvik is still allocated when the program ends.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return failures == 0 ? 0 : 1;
}

#define ORVIK_TEST_MAIN(...)                                                                                           \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return runTests<QCoreApplication, __VA_ARGS__>(argc, argv);                                                    \
    }
#define ORVIK_WIDGETS_TEST_MAIN(...)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return runTests<QApplication, __VA_ARGS__>(argc, argv);                                                        \
    }
