#include "files/file_system.h"

namespace qm {

bool WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes,
                         std::string& reason) {
    reason = fs.ReplaceBlocker(path);
    if (!reason.empty()) {
        return false;
    }
    std::string temp;
    std::unique_ptr<WritableFile> file = fs.CreateTemporary(path, temp, reason);
    if (!file) {
        return false;
    }
    std::string ignored;
    if (!file->Write(bytes, reason) || !file->Sync(reason)) {
        file->Close(ignored);
        fs.Remove(temp);
        return false;
    }
    if (!file->Close(reason) || !fs.Rename(temp, path, reason)) {
        fs.Remove(temp);
        return false;
    }
    // The new file is in place; a lost folder flush only risks the rename
    // itself after a power cut, when the old file is still whole.
    fs.SyncFolderOf(path, ignored);
    return true;
}

}  // namespace qm
