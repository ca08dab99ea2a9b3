#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_presence.h"
#include "platform/termination_signals.h"
#include "startup/command_check.h"
#include "ui/desktop_program.h"
#include "ui/qt_help_viewer.h"

// quillmark [GAME.qmk]: the start-up with its display check, then the
// launcher, or the game named on the command line.
namespace {

constexpr const char* kUsage =
    "usage: quillmark [GAME.qmk]\n"
    "Starts Quillmark: the display check, then the launcher, or the game file named.\n";

// --help and --version answer without a display.
int Inform(int argc, char** argv, const std::string& option) {
    if (option == "--version") {
        std::printf("quillmark %s\n", QM_VERSION);
        return 0;
    }
    QCoreApplication app(argc, argv);
    const QString help = qm::ui::FindHelpCollection();
    std::fputs(kUsage, stdout);
    if (QFileInfo(help).isReadable()) {
        std::printf("Help pages: %s\n", qPrintable(help));
    } else {
        std::printf("Help pages: not found (looked for %s)\n", qPrintable(help));
    }
    return 0;
}

// While the window system is reached, Qt's complaints wait: if it cannot
// be reached, one line says so instead of the toolkit's abort.
std::vector<std::pair<QtMsgType, QString>> gHeldMessages;

void HoldWhileOpening(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        gHeldMessages.emplace_back(type, message);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        std::fprintf(stderr,
                     "quillmark: cannot open a window: the display \"%s\" cannot be reached\n",
                     display);
    } else {
        std::fputs("quillmark: cannot open a window: no window system could be reached\n", stderr);
    }
    std::_Exit(1);
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    qInstallMessageHandler(HoldWhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const auto& [type, message] : gHeldMessages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    gHeldMessages.clear();
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "--version")) {
        return Inform(argc, argv, argv[1]);
    }
    if (const auto reason = qm::platform::NoDisplayReason(qm::platform::ProcessEnvironment())) {
        std::fprintf(stderr, "quillmark: %s\n", reason->c_str());
        return 1;
    }
    const std::unique_ptr<QApplication> app = OpenApplication(argc, argv);
    QApplication::setOrganizationName("Quillmark");
    QApplication::setApplicationName("Quillmark");
    QApplication::setApplicationVersion(QM_VERSION);
    QApplication::setDesktopFileName("quillmark");

    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments()) {
        arguments.push_back(argument.toStdString());
    }
    qm::ui::DesktopProgram program;
    // Told to end, or logged out: the game is saved as the close box saves
    // it, without questions nobody may be there to answer.
    qm::platform::TerminationSignals stopSignals;
    QObject::connect(&stopSignals, &qm::platform::TerminationSignals::received, app.get(),
                     [&program] { program.EndFromOutside(); });
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, app.get(),
                     [&program](QSessionManager&) { program.SaveForSessionEnd(); });
    program.Start(qm::CommandLineOf(arguments));
    const int status = program.ended() ? 0 : QApplication::exec();
    if (const int signal = stopSignals.first(); signal != 0) {
        // Whoever sent the signal learns that it ended the program.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
