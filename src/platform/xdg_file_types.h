#pragma once

#include <QString>
#include <QStringList>

#include "core/ports/file_type_registry.h"
#include "platform/process_runner.h"

namespace qm::platform {

// The per-user folders of the freedesktop base directories.
struct XdgFolders {
    QString dataHome;      // ~/.local/share
    QString configHome;    // ~/.config
    QStringList dataDirs;  // /usr/local/share, /usr/share
};
XdgFolders XdgFoldersFromEnvironment();

// ".qmk" files opened by this program, the freedesktop way and per user:
//
//   ExtensionKey    mime/packages/     the MIME package: "*.qmk" is
//                                      application/x-qmk_ext, "Quillmark File"
//   ClassKey        mime/              update-mime-database makes it known
//   DefaultIconKey  icons/hicolor/...  the icons of the type and the program
//   CommandKey      applications/      the desktop entry that passes the file,
//                                      update-desktop-database, and
//                                      xdg-mime default
//
// Each step's folder or entry is its key, the content or the database
// update its value.
class XdgFileTypes : public FileTypeRegistry {
  public:
    XdgFileTypes(XdgFolders folders, QString programPath, ProcessRunner& runner);

    bool IsFileTypeRegistered() override;
    StepResult RegisterStep(Step step) override;

    static QString MimeTypeName();      // "application/x-qmk_ext"
    static QString MimeIconName();      // "application-x-qmk_ext"
    static QString DesktopEntryName();  // "quillmark.desktop"
    static QString MimePackageName();   // "quillmark-qmk_ext.xml"
    static QString MimePackageXml();
    // The desktop entry that starts programPath with the file's path.
    static QString DesktopEntry(const QString& programPath);
    // programPath as the Exec key needs it: quoted, escaped twice; "" when
    // no Exec line can carry it (a line break in the path).
    static QString DesktopExecProgram(const QString& programPath);

  private:
    StepResult WriteMimePackage();
    StepResult UpdateMimeDatabase();
    StepResult WriteIcons();
    StepResult WriteDesktopEntry();
    QProcessEnvironment Environment() const;

    XdgFolders folders_;
    QString programPath_;
    ProcessRunner& runner_;
};

}  // namespace qm::platform
