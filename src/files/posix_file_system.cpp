// The machine's file system through POSIX calls: the standard library can
// neither flush a file to the disk nor create a file exclusively.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "files/file_system.h"

namespace qm {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The part before the last slash: "game" gives ".", "/game" gives "/", "/a/b/game" gives "/a/b".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Owns the descriptor. The destructor closes it when Close was not called, but cannot report a
// failure, so a caller that must know calls Close.
class PosixFile : public WritableFile {
  public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    // write may take fewer bytes than it was given, so the view shrinks by what was taken and the
    // loop goes on with the rest. On failure, part of the data may already be in the file.
    bool Write(std::string_view bytes, std::string& reason) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                // A signal came before anything was written; the same bytes are tried again.
                if (errno == EINTR) {
                    continue;
                }
                reason = ErrnoText(errno);
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool Sync(std::string& reason) override {
        if (::fsync(fd_) != 0) {
            reason = ErrnoText(errno);
            return false;
        }
        return true;
    }

    bool Close(std::string& reason) override {
        const int fd = fd_;
        // Cleared before the close, even one that fails: the number may soon belong to another
        // file, which the destructor must not close. A second Close finds -1 and returns true.
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0) {
            reason = ErrnoText(errno);
            return false;
        }
        return true;
    }

  private:
    int fd_;
};

class PosixFileSystem : public FileSystem {
  public:
    bool ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                  std::string& reason) override;
    std::string ReplaceBlocker(const std::string& path) override;
    std::string RealPath(const std::string& path) override;
    bool IsLink(const std::string& path) override;
    std::unique_ptr<WritableFile> CreateTemporary(const std::string& nearPath,
                                                  std::string& tempPath,
                                                  std::string& reason) override;
    bool Rename(const std::string& from, const std::string& to, std::string& reason) override;
    // The result of unlink is dropped, so a caller does not learn whether the file is gone.
    void Remove(const std::string& path) override { ::unlink(path.c_str()); }
    bool SyncFolderOf(const std::string& path, std::string& reason) override;
};

bool PosixFileSystem::ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                               std::string& reason) {
    // stat follows links, so a link to a regular file can be read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        reason = ErrnoText(errno);
        return false;
    }
    // A pipe or a device would block or never end.
    if (S_ISDIR(st.st_mode)) {
        reason = "it is a folder";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = "it is not a regular file";
        return false;
    }
    // O_NONBLOCK keeps the open from waiting if the path has become a pipe since the stat;
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        reason = ErrnoText(errno);
        return false;
    }
    // From here on the caller's old content is gone, and a later failure leaves what was read so
    // far.
    bytes.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Taken before the close, which may change errno.
            reason = ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Tested after each block, so a file of exactly `limit` bytes passes and at most one block
        // too many is held. With a limit of 10000, a file of 20000 bytes is refused after the
        // second block, at 16384.
        if (bytes.size() > limit) {
            reason = "it is too large to be a game file";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

// Returns why the file must not be replaced, or an empty string. The question has to be asked
// because a rename needs rights on the folder only and would replace a read-only file without
// complaint.
std::string PosixFileSystem::ReplaceBlocker(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return "";  // a new file
    }
    // The link itself raises no objection; its target is not examined here.
    if (S_ISLNK(st.st_mode)) {
        return "";
    }
    if (!S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    }
    // No write permission for anyone counts even for the superuser, who
    // could otherwise replace a file its owner marked read-only.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) {
        return "the file is read-only";
    }
    return "";
}

// weakly_canonical resolves the part of the path that exists and keeps the rest, so it also works
// for a file not yet made. On an error the path comes back as given.
std::string PosixFileSystem::RealPath(const std::string& path) {
    std::error_code ec;
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    return ec || resolved.empty() ? path : resolved.string();
}

// lstat looks at the link itself, so a link whose target is missing still counts; a path that
// cannot be examined does not.
bool PosixFileSystem::IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The file is made in the same folder as `nearPath`, because a rename cannot cross file systems.
// For "/a/game" the name is "/a/.game." followed by process id, clock part and counter, then
// ".tmp".
std::unique_ptr<WritableFile> PosixFileSystem::CreateTemporary(const std::string& nearPath,
                                                               std::string& tempPath,
                                                               std::string& reason) {
    // Shared by all calls in the process, so two calls at the same clock reading still get
    // different names.
    static std::atomic<unsigned> counter{0};
    mode_t mode = 0666;  // less the user's umask
    struct stat st {};
    const bool replacing = ::lstat(nearPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (replacing) {
        // Drops the file type bits and keeps the permissions, so the new file can take the old
        // one's place with the same rights.
        mode = st.st_mode & 07777;
    }
    const std::string stem = FolderOf(nearPath) + "/." + NameOf(nearPath) + ".";
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    // O_EXCL makes the open fail when the name is taken. Only that failure is worth another try,
    // and the counter gives each try a new name; any other error ends the search at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(::getpid()) + "-" +
                   std::to_string(static_cast<unsigned long long>(clock) % 1000000u) + "-" +
                   std::to_string(counter++) + ".tmp";
        const int fd =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            if (replacing) {
                ::fchmod(fd, mode);  // the umask must not narrow what the file had
            }
            return std::make_unique<PosixFile>(fd);
        }
        if (errno != EEXIST) {
            reason = ErrnoText(errno);
            return nullptr;
        }
    }
    reason = "no temporary file could be made beside it";
    return nullptr;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to, std::string& reason) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        reason = ErrnoText(errno);
        return false;
    }
    return true;
}

// A rename changes the folder's entries, which syncing the file itself need not put on the disk;
// the folder is therefore opened and synced on its own.
bool PosixFileSystem::SyncFolderOf(const std::string& path, std::string& reason) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrnoText(errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) {
        reason = ErrnoText(errno);
    }
    ::close(fd);
    return ok;
}

}  // namespace

// Built on the first call and shared by every caller until the program ends; the reference stays
// valid between calls.
FileSystem& RealFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

}  // namespace qm
