#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

// A file opened for writing. Each call reports failure with a reason in
// words a player can read.
class WritableFile {
  public:
    virtual ~WritableFile() = default;
    virtual bool Write(std::string_view bytes, std::string& reason) = 0;
    // The data has reached the disk.
    virtual bool Sync(std::string& reason) = 0;
    virtual bool Close(std::string& reason) = 0;
};

// The file operations game files need, one call per step, so that a test
// can make any step fail.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The whole file, refused when it is larger than `limit` bytes.
    virtual bool ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                          std::string& reason) = 0;
    // Why the entry at `path` must not be replaced (a read-only file, a
    // folder, a device); empty when it may be, or when there is none. A
    // symbolic link may be: a save replaces the link, never what it names.
    virtual std::string ReplaceBlocker(const std::string& path) = 0;
    // `path` with every symbolic link along it resolved, also for a file
    // not made yet; `path` itself when it cannot be resolved.
    virtual std::string RealPath(const std::string& path) = 0;
    virtual bool IsLink(const std::string& path) = 0;
    // A new, empty file in the folder of `nearPath`, with the permissions
    // nearPath has when it is a regular file.
    virtual std::unique_ptr<WritableFile> CreateTemporary(const std::string& nearPath,
                                                          std::string& tempPath,
                                                          std::string& reason) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& reason) = 0;
    virtual void Remove(const std::string& path) = 0;
    // The folder's entries (a rename) have reached the disk.
    virtual bool SyncFolderOf(const std::string& path, std::string& reason) = 0;
};

// The machine's own file system.
FileSystem& RealFileSystem();

// The new content reaches `path` whole or not at all: it is written to a
// temporary file beside it, flushed to the disk and renamed over the old
// file, so that a crash or a full disk never leaves a damaged game file.
// A symbolic link at `path` is replaced, not followed: whoever can write the
// folder must not be able to steer the write onto another file.
bool WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes,
                         std::string& reason);

}  // namespace qm
