/*
 * Looks for the help collection beside the program, then in the installed data folder, and shows
 * help pages in one window made at first use.
 */
#include "ui/qt_help_viewer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/help_window.h"

#ifndef QM_DATA_FROM_BIN
#define QM_DATA_FROM_BIN "../share/quillmark"
#endif

namespace qm::ui {

QString FindHelpCollection() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + '/' + QtHelpViewer::kCollectionName;
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    const QString installed = folder + "/" QM_DATA_FROM_BIN "/" + QtHelpViewer::kCollectionName;
    // If neither file exists, the path beside the program is returned all the same.
    // canonicalFilePath takes the ".." out of the installed path.
    return QFileInfo::exists(installed) ? QFileInfo(installed).canonicalFilePath() : beside;
}

QtHelpViewer::QtHelpViewer(QString collection) : collection_(std::move(collection)) {}

QtHelpViewer::~QtHelpViewer() {
    delete window_.data();
}

void QtHelpViewer::ShowHelpPage(const std::string& page) {
    if (window_.isNull()) {
        window_ = new HelpWindow(collection_);
    }
    window_->ShowPage(page);
}

}  // namespace qm::ui
