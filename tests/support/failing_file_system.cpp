/*
 * Passes each file operation on to the real file system, but first asks Fails whether the current
 * step is the one chosen to fail or crash. CreateTemporary wraps the real temporary file in a
 * FailingFile, whose writes, syncs and closes ask the same object, so failAt and crashAt count at
 * the moment of each step, even for a file already open. Reads and replace checks have switches of
 * their own, apart from the steps.
 */
#include "support/failing_file_system.h"

namespace qm::test {
namespace {

// Holds a reference to the file system that made it, which must therefore outlive the file.
class FailingFile : public WritableFile {
  public:
    FailingFile(std::unique_ptr<WritableFile> real, const FailingFileSystem& fs)
        : real_(std::move(real)), fs_(fs) {}

    bool Write(std::string_view bytes, std::string& reason) override {
        if (fs_.Fails(FailingFileSystem::kWrite, reason)) {
            // With 9 bytes, 4 reach the real file. The real write's reason is dropped so that the
            // caller sees the one set by Fails.
            std::string ignored;
            real_->Write(bytes.substr(0, bytes.size() / 2), ignored);
            return false;
        }
        return real_->Write(bytes, reason);
    }
    bool Sync(std::string& reason) override {
        return !fs_.Fails(FailingFileSystem::kSync, reason) && real_->Sync(reason);
    }
    bool Close(std::string& reason) override {
        if (fs_.Fails(FailingFileSystem::kClose, reason)) {
            std::string ignored;
            // The real file is closed even though the caller is told that closing failed.
            real_->Close(ignored);
            return false;
        }
        return real_->Close(reason);
    }

  private:
    std::unique_ptr<WritableFile> real_;
    const FailingFileSystem& fs_;
};

}  // namespace

bool FailingFileSystem::Fails(Step step, std::string& reason) const {
    // A crash wins when both fields name the same step; it leaves reason untouched.
    if (crashAt == step) {
        throw Crash{};
    }
    if (failAt == step) {
        reason = "No space left on device";
        return true;
    }
    return false;
}

bool FailingFileSystem::ReadFile(const std::string& path, std::size_t limit, std::string& bytes,
                                 std::string& reason) {
    // Counts down: with 2, two reads fail and the third reaches the disk.
    if (readFailures > 0) {
        --readFailures;
        reason = "Input/output error";
        return false;
    }
    return RealFileSystem().ReadFile(path, limit, bytes, reason);
}

std::string FailingFileSystem::ReplaceBlocker(const std::string& path) {
    if (readOnly.count(path) != 0) {
        return "the file is read-only";
    }
    return RealFileSystem().ReplaceBlocker(path);
}

std::unique_ptr<WritableFile> FailingFileSystem::CreateTemporary(const std::string& nearPath,
                                                                 std::string& tempPath,
                                                                 std::string& reason) {
    if (Fails(kCreate, reason)) {
        return nullptr;
    }
    auto real = RealFileSystem().CreateTemporary(nearPath, tempPath, reason);
    if (!real) {
        return nullptr;
    }
    return std::make_unique<FailingFile>(std::move(real), *this);
}

bool FailingFileSystem::Rename(const std::string& from, const std::string& to,
                               std::string& reason) {
    return !Fails(kRename, reason) && RealFileSystem().Rename(from, to, reason);
}

bool FailingFileSystem::SyncFolderOf(const std::string& path, std::string& reason) {
    return !Fails(kSyncFolder, reason) && RealFileSystem().SyncFolderOf(path, reason);
}

}  // namespace qm::test
