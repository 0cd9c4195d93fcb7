// One main for every test program: a QApplication on the offscreen platform, so widgets,
// painting and fonts work without a display.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The user's registry and the presence folder of the running programs belong to the
    // user, not to the tests: each test process (and every program it starts) gets its own.
    QTemporaryDir isolated;
    if (isolated.isValid()) {
        qputenv("XDG_CONFIG_HOME", isolated.filePath("config").toLocal8Bit());
        if (qgetenv("VNT_RUNTIME_DIR").isEmpty())
            qputenv("VNT_RUNTIME_DIR", isolated.filePath("runtime").toLocal8Bit());
        // A private folder for Qt too (the folder is 0700), so it does not warn in every test.
        if (qgetenv("XDG_RUNTIME_DIR").isEmpty())
            qputenv("XDG_RUNTIME_DIR", isolated.path().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("VennoltTests");
    QApplication::setApplicationName("tests");
    return RUN_ALL_TESTS();
}
