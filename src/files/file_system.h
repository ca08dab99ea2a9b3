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
    // Why the file at `path` must not be replaced (read-only, not a regular
    // file); empty when it may be, or when there is none.
    virtual std::string ReplaceBlocker(const std::string& path) = 0;
    // The file a symbolic link points to, so that a save replaces it and not
    // the link; `path` itself when it is no link or cannot be resolved.
    virtual std::string ResolveTarget(const std::string& path) = 0;
    // A new, empty file in the folder of `nearPath`, with the permissions
    // nearPath has when it exists.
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
bool WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes,
                         std::string& reason);

}  // namespace qm
