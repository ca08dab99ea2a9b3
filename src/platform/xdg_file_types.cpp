/*
 * Registers the program's document type for one user by writing files below the data home and
 * running the desktop's own database tools on them. RegisterStep does one step per call and
 * reports the folder or entry and its content separately. The order of the steps matters: the MIME
 * package must be on disk before the MIME database is rebuilt. IsFileTypeRegistered reads the
 * rebuilt database, not the package. The tools get the folders given to the constructor through
 * their environment, so that files and databases end up in the same place.
 */
#include "platform/xdg_file_types.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace qm::platform {
namespace {

constexpr const char* kIconResource = ":/quillmark/quillmark.svg";

// QSaveFile writes to a temporary file and replaces the target only at commit, so a failed open or
// short write leaves an earlier file as it was.
bool WriteText(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

bool CopyResource(const QString& resource, const QString& path) {
    QFile source(resource);
    return source.open(QIODevice::ReadOnly) && WriteText(path, source.readAll());
}

// globs2 lines read "weight:type:pattern[:flags]".
bool GlobsNameExtension(const QString& globsFile, const QString& pattern) {
    QFile file(globsFile);
    // A root without a MIME database is an ordinary case and simply counts as no match.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(':');
        // "50:application/x-foo:*.foo" gives three fields, and the pattern is the third. Shorter
        // lines are skipped, flags are ignored, and "*.QMK" matches "*.qmk".
        if (fields.size() >= 3 && !fields.at(1).isEmpty() &&
            fields.at(2).compare(pattern, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

XdgFolders XdgFoldersFromEnvironment() {
    XdgFolders folders;
    // The generic locations are the ones shared by all programs, without this application's name
    // appended, which is where the desktop looks.
    folders.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    folders.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    folders.dataDirs = dirs.split(':', Qt::SkipEmptyParts);
    return folders;
}

// The runner is held by reference and must outlive this object.
XdgFileTypes::XdgFileTypes(XdgFolders folders, QString programPath, ProcessRunner& runner)
    : folders_(std::move(folders)), programPath_(std::move(programPath)), runner_(runner) {}

QString XdgFileTypes::MimeTypeName() {
    return QString("application/x-") + kFileTypeClass;
}

// The slash would be a folder separator in the icon's file name, so "application/x-qmk_ext"
// becomes "application-x-qmk_ext". The package XML and WriteIcons both take the name from here and
// so agree.
QString XdgFileTypes::MimeIconName() {
    return MimeTypeName().replace('/', '-');
}

QString XdgFileTypes::DesktopEntryName() {
    return "quillmark.desktop";
}

QString XdgFileTypes::MimePackageName() {
    return QString("quillmark-") + kFileTypeClass + ".xml";
}

// The values go in without XML escaping, so the constants must not contain "&", "<" or quotes. The
// glob adds only the star; the extension brings its own dot.
QString XdgFileTypes::MimePackageXml() {
    return QString(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <icon name=\"%3\"/>\n"
               "    <glob pattern=\"*%4\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(MimeTypeName(), kFileTypeDescription, MimeIconName(), kFileTypeExtension);
}

QString XdgFileTypes::DesktopExecProgram(const QString& programPath) {
    if (programPath.contains('\n') || programPath.contains('\r')) {
        return {};
    }
    // First the quoting of the Exec value, then the escapes of any string
    // value, and "%" is a field code unless doubled.
    QString quoted;
    // With both passes "a$b" becomes "a\$b" and then "a\\$b", while a single backslash in the path
    // ends up as four.
    for (const QChar c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    // This must follow the loop, because the backslashes added there need doubling as well.
    quoted.replace('\\', "\\\\");
    quoted.replace('%', "%%");
    return '"' + quoted + '"';
}

// Both values go in through one arg call, which does not search inserted text again; with chained
// calls a "%2" inside the path would be replaced too. "%f" is no numbered placeholder, so it stays
// as the field code for the opened file.
QString XdgFileTypes::DesktopEntry(const QString& programPath) {
    return QString(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Quillmark\n"
               "GenericName=Tactical Board Game\n"
               "Comment=A turn-based board game of tactics for two sides\n"
               "Exec=%1 %f\n"
               "Icon=quillmark\n"
               "Terminal=false\n"
               "Categories=Game;StrategyGame;\n"
               "MimeType=%2;\n")
        .arg(DesktopExecProgram(programPath), MimeTypeName());
}

QProcessEnvironment XdgFileTypes::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", folders_.dataHome);
    env.insert("XDG_CONFIG_HOME", folders_.configHome);
    // With no data folders given, the tools keep the inherited value instead of an empty one.
    if (!folders_.dataDirs.isEmpty()) {
        env.insert("XDG_DATA_DIRS", folders_.dataDirs.join(':'));
    }
    return env;
}

// The user's folder is searched first, then the system ones, so a system-wide registration counts
// too. After the package is written the answer can still be false until the database has been
// updated.
bool XdgFileTypes::IsFileTypeRegistered() {
    const QString pattern = QString("*") + kFileTypeExtension;
    QStringList roots{folders_.dataHome};
    roots << folders_.dataDirs;
    for (const QString& root : roots) {
        if (!root.isEmpty() && GlobsNameExtension(root + "/mime/globs2", pattern)) {
            return true;
        }
    }
    return false;
}

FileTypeRegistry::StepResult XdgFileTypes::RegisterStep(Step step) {
    switch (step) {
        case Step::ExtensionKey:
            return WriteMimePackage();
        case Step::ClassKey:
            return UpdateMimeDatabase();
        case Step::DefaultIconKey:
            return WriteIcons();
        case Step::CommandKey:
            return WriteDesktopEntry();
    }
    // Reached only by a value outside the enumerators handled above.
    return {false, false};
}

FileTypeRegistry::StepResult XdgFileTypes::WriteMimePackage() {
    const QString folder = folders_.dataHome + "/mime/packages";
    StepResult result;
    // An empty data home would turn the path into "/mime/packages" at the root of the file system.
    result.keyCreated = !folders_.dataHome.isEmpty() && QDir().mkpath(folder);
    result.valueSet =
        result.keyCreated && WriteText(folder + '/' + MimePackageName(), MimePackageXml().toUtf8());
    return result;
}

FileTypeRegistry::StepResult XdgFileTypes::UpdateMimeDatabase() {
    const QString folder = folders_.dataHome + "/mime";
    StepResult result;
    // The folder is not created here: it exists once WriteMimePackage has made "packages" inside
    // it.
    result.keyCreated = QDir(folder).exists();
    result.valueSet = result.keyCreated &&
                      runner_.Run("update-mime-database", {folder}, Environment()).Succeeded();
    return result;
}

FileTypeRegistry::StepResult XdgFileTypes::WriteIcons() {
    const QString icons = folders_.dataHome + "/icons/hicolor/scalable";
    StepResult result;
    result.keyCreated = QDir().mkpath(icons + "/mimetypes") && QDir().mkpath(icons + "/apps");
    // The same picture is stored twice: under the MIME icon name for the documents, and as
    // "quillmark" for the Icon key of the desktop entry.
    result.valueSet =
        result.keyCreated &&
        CopyResource(kIconResource, icons + "/mimetypes/" + MimeIconName() + ".svg") &&
        CopyResource(kIconResource, icons + "/apps/quillmark.svg");
    return result;
}

FileTypeRegistry::StepResult XdgFileTypes::WriteDesktopEntry() {
    const QString folder = folders_.dataHome + "/applications";
    StepResult result;
    // The key counts as created only once the entry is written. A path that the Exec line cannot
    // carry stops the step before anything touches the disk.
    result.keyCreated =
        !DesktopExecProgram(programPath_).isEmpty() && QDir().mkpath(folder) &&
        WriteText(folder + '/' + DesktopEntryName(), DesktopEntry(programPath_).toUtf8());
    if (!result.keyCreated) {
        result.valueSet = false;
        return result;
    }
    const QProcessEnvironment env = Environment();
    // The configuration folder comes first because xdg-mime records the default program there. The
    // entry is passed by file name, not by path, and each command runs only if the one before
    // succeeded.
    result.valueSet =
        QDir().mkpath(folders_.configHome) &&
        runner_.Run("update-desktop-database", {folder}, env).Succeeded() &&
        runner_.Run("xdg-mime", {"default", DesktopEntryName(), MimeTypeName()}, env).Succeeded();
    return result;
}

}  // namespace qm::platform
