#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The offscreen platform says so every time a window is raised or has a fixed size.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains("This plugin does not support") || message.contains("XDG_RUNTIME_DIR")) {
        return;
    }
    const char* kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    std::fprintf(stderr, "qt %s: %s\n", kinds[type], qPrintable(message));
}

}  // namespace

// One QApplication for all window tests, on the offscreen platform unless
// the caller chose another; settings and data go to Qt's test folders under
// a home of this process's own, since ctest runs many of these processes at
// once and a window's kept place written by one would show up in another.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string home = "/tmp/quillmark-ui-test-XXXXXX";
    if (mkdtemp(home.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    setenv("HOME", home.c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmark");
    QApplication::setApplicationName("Quillmark");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
