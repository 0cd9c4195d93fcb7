// One main for every test program: a QApplication on the offscreen platform, so widgets,
// painting and fonts work without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("VennoltTests");
    QApplication::setApplicationName("tests");
    return RUN_ALL_TESTS();
}
