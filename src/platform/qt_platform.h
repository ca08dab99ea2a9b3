#pragma once

#include "core/ports/platform.h"

namespace qm::platform {

// The machine and the user as Qt and the system report them.
class QtPlatform : public Platform {
  public:
    std::string LoginName() override;
    std::string UserDataFolder() override;
    bool IsFolderWritable(const std::string& folder) override;
};

}  // namespace qm::platform
