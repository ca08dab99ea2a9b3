#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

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
// the caller chose another; settings and data go to Qt's test folders.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmark");
    QApplication::setApplicationName("Quillmark");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
