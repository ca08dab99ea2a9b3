#pragma once

#include <string>

namespace qm {

// Association of ".qmk" files with the program.
class FileTypeRegistry {
  public:
    virtual ~FileTypeRegistry() = default;
    virtual bool IsFileTypeRegistered() = 0;
    // One step of the registration; false when it failed.
    enum class Step { ExtensionKey, ClassKey, DefaultIconKey, CommandKey };
    struct StepResult {
        bool keyCreated = true;
        bool valueSet = true;
    };
    virtual StepResult RegisterStep(Step step) = 0;
};

}  // namespace qm
