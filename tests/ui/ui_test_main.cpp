#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

// One QApplication for all window tests, on the offscreen platform unless
// the caller chose another; settings and data go to Qt's test folders.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmark");
    QApplication::setApplicationName("Quillmark");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
