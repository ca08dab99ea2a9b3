#pragma once

#include <string>

namespace qm {

// What the engine needs to know about the machine and the user.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual std::string LoginName() = 0;
    virtual std::string ProgramFolder() = 0;
    // A per-user folder for games when the program's folder is not writable.
    virtual std::string UserDataFolder() = 0;
    virtual bool IsFolderWritable(const std::string& folder) = 0;
};

}  // namespace qm
