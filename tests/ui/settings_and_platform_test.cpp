/*
 * Exercises the settings store and the platform queries against the real file system and account
 * database. The fixture tests give the store a temporary folder and inspect the ini file it makes
 * there, while the desktop test builds it without a folder and looks for its values through Qt's
 * own native settings. The platform tests compare each answer with an independent source, such as
 * the password database or QStandardPaths.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/qt_platform.h"
#include "platform/qt_settings_store.h"

namespace qm::platform {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. The folder
// must be declared before the store, whose initialiser takes its path.
class SettingsFile : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QtSettingsStore store{folder.path()};
};

TEST_F(SettingsFile, WrittenValuesReadBackPerSectionAndName) {
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "7611"), std::nullopt);
    // The trailing blank is deliberate: values must come back exactly as written, without
    // trimming.
    ASSERT_TRUE(store.Write("Quillmark", "Filepath", "7611", "/home/me/Games "));
    ASSERT_TRUE(store.Write("Quillmark", "Summary", "7611", "False"));
    ASSERT_TRUE(store.Write("Quillmark", "Summary", "0042", "True"));
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "7611"), "/home/me/Games ");
    EXPECT_EQ(store.Read("Quillmark", "Summary", "7611"), "False");
    EXPECT_EQ(store.Read("Quillmark", "Summary", "0042"), "True");
    // Application, section and name all take part in the lookup: 0042 has a Summary but no
    // Filepath, and another application sees neither.
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "0042"), std::nullopt);
    EXPECT_EQ(store.Read("Other", "Summary", "7611"), std::nullopt);
}

TEST_F(SettingsFile, SectionsAreGroupsOfTheApplicationsFile) {
    ASSERT_TRUE(store.Write("Quillmark", "Summary", "7611", "False"));
    QSettings file(folder.filePath("Quillmark.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList{"Summary"});
    EXPECT_EQ(file.value("Summary/7611").toString(), "False");
}

// QSettings treats a slash as a group separator and does not keep backslashes apart from it, so
// such a name would land in another group. The store must refuse it before any file is created.
TEST_F(SettingsFile, NamesWithSeparatorsAreRefused) {
    EXPECT_FALSE(store.Write("Quillmark", "Filepath", "12/34", "x"));
    EXPECT_FALSE(store.Write("Quillmark", "File\\path", "1234", "x"));
    EXPECT_EQ(store.Read("Quillmark", "Filepath", "12/34"), std::nullopt);
    EXPECT_FALSE(QFile::exists(folder.filePath("Quillmark.ini")));
}

TEST(SettingsStore, DesktopStoreIsTheUsersQuillmarkFile) {
    QtSettingsStore store;
    ASSERT_TRUE(store.Write("Quillmark", "Summary", "1111", "True"));
    const QSettings native(QSettings::NativeFormat, QSettings::UserScope, "Quillmark", "Quillmark");
    // The path ends in organisation, then application, both Quillmark, with the .conf suffix of
    // the native format on Unix.
    EXPECT_TRUE(native.fileName().endsWith("/Quillmark/Quillmark.conf"))
        << native.fileName().toStdString();
    EXPECT_EQ(native.value("Summary/1111").toString(), "True");
    EXPECT_EQ(store.Read("Quillmark", "Summary", "1111"), "True");
}

TEST(Platform, LoginNameIsTheAccountsName) {
    // The expected name belongs to the effective user and comes from the account database, not
    // from an environment variable.
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(QtPlatform().LoginName(), account->pw_name);
}

TEST(Platform, TheUsersDataFolder) {
    const std::string data = QtPlatform().UserDataFolder();
    EXPECT_EQ(data,
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    // AppDataLocation ends in the organisation and application names, so this holds only while
    // both are set to Quillmark.
    EXPECT_NE(data.find("Quillmark/Quillmark"), std::string::npos) << data;
}

TEST(Platform, OnlyAnExistingFolderIsWritable) {
    QTemporaryDir folder;
    QFile file(folder.filePath("game.qmk"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QtPlatform platform;
    EXPECT_TRUE(platform.IsFolderWritable(folder.path().toStdString()));
    EXPECT_FALSE(platform.IsFolderWritable(folder.filePath("missing").toStdString()));
    // The file was just opened for writing, so it is refused for not being a folder, not for lack
    // of permission.
    EXPECT_FALSE(platform.IsFolderWritable(file.fileName().toStdString()));
    EXPECT_FALSE(platform.IsFolderWritable(""));
}

}  // namespace
}  // namespace qm::platform
