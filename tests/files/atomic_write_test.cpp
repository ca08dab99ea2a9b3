/*
 * Checks how game files are saved and loaded, using real temporary folders. WriteFileAtomically
 * prepares the new content under another name and renames it over the old file, so the tests look
 * at what the folder holds after a success, an error or a crash. FailingFileSystem stops the write
 * at a chosen step, with an error through failAt or an exception through crashAt. The rename is
 * the turning point: before it the old file must be intact, after it the new one must be complete.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/file_system.h"
#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

using test::FailingFileSystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

const std::string kOld = "AL\r\nold game\r\n";
// At 5000 bytes against the 14 of kOld, a cut or mixed file would equal neither of the two.
const std::string kNew(5000, 'n');

TEST(AtomicWrite, CreatesAndReplacesFilesLeavingNothingElse) {
    TempFolder dir;
    const std::string path = dir.File("game.qmk");
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(RealFileSystem(), path, kOld, reason)) << reason;
    EXPECT_EQ(ReadBytes(path), kOld);
    ASSERT_TRUE(WriteFileAtomically(RealFileSystem(), path, kNew, reason)) << reason;
    EXPECT_EQ(ReadBytes(path), kNew);
    // A temporary file left over from either write would show up as a second entry.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"game.qmk"});
}

TEST(AtomicWrite, AFailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
    // kSyncFolder is not in this list because it comes after the rename, when the new content is
    // already in place; it has a test of its own below.
    const FailingFileSystem::Step steps[] = {FailingFileSystem::kCreate, FailingFileSystem::kWrite,
                                             FailingFileSystem::kSync, FailingFileSystem::kClose,
                                             FailingFileSystem::kRename};
    for (const auto step : steps) {
        TempFolder dir;
        const std::string path = dir.File("game.qmk");
        WriteBytes(path, kOld);
        FailingFileSystem fs;
        fs.failAt = step;
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(fs, path, kNew, reason)) << "step " << step;
        EXPECT_EQ(reason, "No space left on device");
        EXPECT_EQ(ReadBytes(path), kOld) << "step " << step;
        // After a reported error the temporary file must be gone too; a leftover is tolerated
        // after a crash alone.
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"game.qmk"}) << "step " << step;
    }
}

TEST(AtomicWrite, ACrashAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    const FailingFileSystem::Step steps[] = {
        FailingFileSystem::kCreate, FailingFileSystem::kWrite,  FailingFileSystem::kSync,
        FailingFileSystem::kClose,  FailingFileSystem::kRename, FailingFileSystem::kSyncFolder};
    for (const auto step : steps) {
        TempFolder dir;
        const std::string path = dir.File("game.qmk");
        WriteBytes(path, kOld);
        FailingFileSystem fs;
        fs.crashAt = step;
        std::string reason;
        EXPECT_THROW(WriteFileAtomically(fs, path, kNew, reason), FailingFileSystem::Crash);
        const std::string after = ReadBytes(path);
        // A crash at kRename still leaves the old content, while one at kSyncFolder comes after
        // the rename and must leave the new.
        EXPECT_TRUE(after == (step == FailingFileSystem::kSyncFolder ? kNew : kOld))
            << "step " << step << " left " << after.size() << " bytes";
        for (const std::string& name : dir.Entries()) {
            // A leftover of the crash never looks like a game to the launcher.
            EXPECT_TRUE(name == "game.qmk" || name.substr(name.size() - 4) == ".tmp") << name;
        }
    }
}

TEST(AtomicWrite, AFailedFolderFlushStillCountsAsSaved) {
    TempFolder dir;
    const std::string path = dir.File("game.qmk");
    FailingFileSystem fs;
    fs.failAt = FailingFileSystem::kSyncFolder;
    std::string reason;
    // The new content is already in place by this step, so returning false would wrongly tell the
    // caller that the old file is still there.
    EXPECT_TRUE(WriteFileAtomically(fs, path, kNew, reason));
    EXPECT_EQ(ReadBytes(path), kNew);
}

TEST(AtomicWrite, ARefusedTargetIsNeverReplaced) {
    TempFolder dir;
    // Renaming over a file needs write permission on the folder, not on the file, so the read-only
    // mode would not stop the write by itself; it has to be checked for.
    const std::string readOnly = dir.File("locked.qmk");
    WriteBytes(readOnly, kOld);
    ::chmod(readOnly.c_str(), 0444);
    std::filesystem::create_directory(dir.File("folder.qmk"));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {readOnly, "the file is read-only"},
        {dir.File("folder.qmk"), "it is a folder"},
        {dir.File("gone/game.qmk"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(RealFileSystem(), c.path, kNew, reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    EXPECT_EQ(ReadBytes(readOnly), kOld);
    // No temporary file may remain, and the missing folder must not have been created.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"folder.qmk", "locked.qmk"}));
}

TEST(AtomicWrite, KeepsThePermissionsOfTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("game.qmk");
    // The rename puts a new file in place of the old one, so the mode 0640 survives only if the
    // write carries it over.
    WriteBytes(path, kOld);
    ::chmod(path.c_str(), 0640);
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(RealFileSystem(), path, kNew, reason)) << reason;
    EXPECT_EQ(ReadBytes(path), kNew);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Whoever may write the folder may put a link where the file was; the
// write replaces the link and leaves what it names alone, even a file that
// could not be replaced.
TEST(AtomicWrite, ALinkAtThePathIsReplacedNotFollowed) {
    TempFolder dir;
    // Following the link would meet a read-only file and be refused, so a successful write shows
    // that the link itself was judged.
    const std::string other = dir.File("other.txt");
    WriteBytes(other, kOld);
    ::chmod(other.c_str(), 0444);
    const std::string link = dir.File("game.qmk");
    std::filesystem::create_symlink(other, link);
    // This link names nothing, so a check that follows it would take the path for a new file.
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("dangling.qmk"));
    for (const std::string& path : {link, dir.File("dangling.qmk")}) {
        std::string reason;
        ASSERT_TRUE(WriteFileAtomically(RealFileSystem(), path, kNew, reason)) << reason;
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << path;
        EXPECT_EQ(ReadBytes(path), kNew);
    }
    EXPECT_EQ(ReadBytes(other), kOld);
    // The name nowhere is missing from the list: writing through the dangling link would have
    // created it.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"dangling.qmk", "game.qmk", "other.txt"}));
}

TEST(RealPath, ResolvesEveryLinkAlongThePathAlsoForANewFile) {
    TempFolder dir;
    std::filesystem::create_directory(dir.File("games"));
    WriteBytes(dir.File("games/real.qmk"), kOld);
    std::filesystem::create_symlink(dir.File("games"), dir.File("folder"));
    std::filesystem::create_symlink(dir.File("folder/real.qmk"), dir.File("link.qmk"));
    // The temporary folder may itself be reached through links, so the expected paths start from
    // its canonical form.
    const std::string games = std::filesystem::canonical(dir.File("games")).string();
    FileSystem& fs = RealFileSystem();
    // Two links lie on this path: link.qmk leads into folder, and folder leads to games.
    EXPECT_EQ(fs.RealPath(dir.File("link.qmk")), games + "/real.qmk");
    // new.qmk does not exist yet, so the folder part is resolved and the name is kept as given.
    EXPECT_EQ(fs.RealPath(dir.File("folder/new.qmk")), games + "/new.qmk");
    EXPECT_TRUE(fs.IsLink(dir.File("link.qmk")));
    EXPECT_FALSE(fs.IsLink(dir.File("games/real.qmk")));
    // A missing path is reported as no link, not as an error.
    EXPECT_FALSE(fs.IsLink(dir.File("missing.qmk")));
}

TEST(ReadFile, RefusesWhatIsNoGameFileWithoutWaiting) {
    TempFolder dir;
    const std::string fifo = dir.File("pipe.qmk");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.File("big.qmk");
    // Twice the limit of 1000 bytes that is passed to ReadFile below.
    WriteBytes(big, std::string(2000, 'x'));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {fifo, "it is not a regular file"},
        {dir.path(), "it is a folder"},
        {dir.File("missing.qmk"), "No such file or directory"},
        {big, "it is too large to be a game file"},
    };
    for (const Case& c : cases) {
        std::string bytes, reason;
        EXPECT_FALSE(RealFileSystem().ReadFile(c.path, 1000, bytes, reason)) << c.path;
        EXPECT_EQ(reason, c.reason);
    }
}

}  // namespace
}  // namespace qm
