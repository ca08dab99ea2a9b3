#pragma once

#include <set>
#include <string>

#include "files/file_system.h"

namespace qm::test {

// The machine's file system, with one step of a save made to fail: the
// steps are numbered in the order a save takes them. A failing write first
// writes half of its bytes, as a full disk does.
class FailingFileSystem : public FileSystem {
  public:
    enum Step { kNone = 0, kCreate, kWrite, kSync, kClose, kRename, kSyncFolder };
    struct Crash {};  // the process dies at the step: no clean-up runs

    Step failAt = kNone;
    Step crashAt = kNone;
    std::set<std::string> readOnly;  // paths that refuse to be replaced
    int readFailures = 0;            // the next reads that fail

    bool ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                  std::string& reason) override;
    std::string ReplaceBlocker(const std::string& path) override;
    std::string RealPath(const std::string& path) override {
        return RealFileSystem().RealPath(path);
    }
    bool IsLink(const std::string& path) override { return RealFileSystem().IsLink(path); }
    std::unique_ptr<WritableFile> CreateTemporary(const std::string& nearPath,
                                                  std::string& tempPath,
                                                  std::string& reason) override;
    bool Rename(const std::string& from, const std::string& to, std::string& reason) override;
    void Remove(const std::string& path) override { RealFileSystem().Remove(path); }
    bool SyncFolderOf(const std::string& path, std::string& reason) override;

    // True when `step` is to fail (reason set) or crash (thrown).
    bool Fails(Step step, std::string& reason) const;
};

}  // namespace qm::test
