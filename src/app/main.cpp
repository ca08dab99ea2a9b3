#include <QApplication>

#include "ui/board_session.h"

// quillmark GAME.qmk: opens that game in the board window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillmark");
    QApplication::setApplicationName("Quillmark");
    QApplication::setApplicationVersion(QM_VERSION);
    QApplication::setDesktopFileName("quillmark");

    qm::ui::BoardSession session;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        session.program().ShowLauncher(false);
        return 0;
    }
    session.Open(arguments.at(1));
    return QApplication::exec();
}
