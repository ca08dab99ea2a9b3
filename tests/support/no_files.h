#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/file_system.h"

namespace qm::test {

// The file port of a test board that has not said which files it uses: a
// game file touched through it fails the test, so that no test reaches the
// disk by accident. A board without a game file may remove "" at its end.
class NoFiles : public FileSystem {
  public:
    bool ReadFile(const std::string& path, std::size_t, std::string&,
                  std::string& reason) override {
        return Refuse("read", path, reason);
    }
    std::string ReplaceBlocker(const std::string& path) override {
        std::string reason;
        Refuse("check", path, reason);
        return reason;
    }
    std::string RealPath(const std::string& path) override { return path; }
    bool IsLink(const std::string&) override { return false; }
    std::unique_ptr<WritableFile> CreateTemporary(const std::string& nearPath, std::string&,
                                                  std::string& reason) override {
        Refuse("write beside", nearPath, reason);
        return nullptr;
    }
    bool Rename(const std::string& from, const std::string&, std::string& reason) override {
        return Refuse("rename", from, reason);
    }
    void Remove(const std::string& path) override {
        if (!path.empty()) {
            std::string reason;
            Refuse("remove", path, reason);
        }
    }
    bool SyncFolderOf(const std::string& path, std::string& reason) override {
        return Refuse("sync the folder of", path, reason);
    }

  private:
    static bool Refuse(const char* what, const std::string& path, std::string& reason) {
        ADD_FAILURE() << "the board tried to " << what << " \"" << path
                      << "\" without a file port of the test's own";
        reason = "The test gave this board no files.";
        return false;
    }
};

}  // namespace qm::test
