/*
 * Stands in for a disk with a map from path to bytes, which the fuzzers fill and inspect directly.
 * A save goes through CreateTemporary, then Write into the new entry, then Rename onto the game's
 * path, so the old game keeps its bytes until the rename. ReadFile fails only for an absent path
 * or a file over the limit, and leaves the caller's bytes alone when it does.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_system.h"

namespace qm::fuzz {

// Game files in memory, each step of a save as on a disk: a temporary file
// written beside the game, then renamed over it.
class MemoryFiles : public FileSystem {
  public:
    std::map<std::string, std::string, std::less<>> files;

    bool ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                  std::string& reason) override {
        const auto it = files.find(path);
        if (it == files.end()) {
            reason = "No such file or directory";
            return false;
        }
        if (it->second.size() > limit) {
            reason = "it is too large to be a game file";
            return false;
        }
        bytes = it->second;
        return true;
    }
    std::string ReplaceBlocker(const std::string&) override { return ""; }
    std::string RealPath(const std::string& path) override { return path; }
    bool IsLink(const std::string&) override { return false; }
    std::unique_ptr<WritableFile> CreateTemporary(const std::string& nearPath,
                                                  std::string& tempPath, std::string&) override {
        // The count keeps the names apart: the first temporary beside "fuzz.qmk" is
        // "fuzz.qmk.1.tmp".
        tempPath = nearPath + "." + std::to_string(++made_) + ".tmp";
        // The File writes through a reference into the map. Other entries may come and go without
        // harming it, but it must not be written to once Rename or Remove has erased its own
        // entry.
        return std::make_unique<File>(files[tempPath]);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& reason) override {
        const auto it = files.find(from);
        if (it == files.end()) {
            reason = "No such file or directory";
            return false;
        }
        // The bytes are moved out first because erasing the entry ends `it`.
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return true;
    }
    void Remove(const std::string& path) override { files.erase(path); }
    bool SyncFolderOf(const std::string&, std::string&) override { return true; }

  private:
    class File : public WritableFile {
      public:
        explicit File(std::string& bytes) : bytes_(bytes) {}
        bool Write(std::string_view bytes, std::string&) override {
            bytes_.append(bytes);
            return true;
        }
        bool Sync(std::string&) override { return true; }
        bool Close(std::string&) override { return true; }

      private:
        std::string& bytes_;
    };
    int made_ = 0;
};

}  // namespace qm::fuzz
