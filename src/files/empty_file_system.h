#pragma once

#include <memory>
#include <string>

#include "files/file_system.h"

namespace qm {

// A file system that holds no file and takes none, for boards that never
// open a game file (computer-against-computer games, benchmarks, a state
// dump of a fresh scenario): such a board never reaches the disk.
class EmptyFileSystem : public FileSystem {
  public:
    bool ReadFile(const std::string&, std::size_t, std::string&, std::string& reason) override {
        reason = kReason;
        return false;
    }
    std::string ReplaceBlocker(const std::string&) override { return ""; }
    std::string RealPath(const std::string& path) override { return path; }
    bool IsLink(const std::string&) override { return false; }
    std::unique_ptr<WritableFile> CreateTemporary(const std::string&, std::string&,
                                                  std::string& reason) override {
        reason = kReason;
        return nullptr;
    }
    bool Rename(const std::string&, const std::string&, std::string& reason) override {
        reason = kReason;
        return false;
    }
    void Remove(const std::string&) override {}
    bool SyncFolderOf(const std::string&, std::string& reason) override {
        reason = kReason;
        return false;
    }

  private:
    static constexpr const char* kReason = "This board keeps no files.";
};

}  // namespace qm
