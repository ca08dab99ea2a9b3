#pragma once

#include <string>

namespace qm {

// What the engine needs to know about the machine and the user.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual std::string LoginName() = 0;
    // The per-user data folder: games live there unless the player chose
    // another folder. Never the program's own folder, which a rebuild or an
    // update may wipe.
    virtual std::string UserDataFolder() = 0;
    virtual bool IsFolderWritable(const std::string& folder) = 0;
};

}  // namespace qm
