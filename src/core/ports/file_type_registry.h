#pragma once

#include <string>

namespace qm {

// The game file type as the system is told about it.
constexpr const char* kFileTypeExtension = ".qmk";
constexpr const char* kFileTypeClass = "qmk_ext";
constexpr const char* kFileTypeDescription = "Quillmark File";

// Association of ".qmk" files with the program.
class FileTypeRegistry {
  public:
    virtual ~FileTypeRegistry() = default;
    // The extension is known to the system and names a type; which type is
    // not compared.
    virtual bool IsFileTypeRegistered() = 0;
    // The registration in its order: the extension naming the class, the
    // class with its description, the class's icon, and the command that
    // opens a file with this program. Each step creates its entry, then
    // writes its value.
    enum class Step { ExtensionKey, ClassKey, DefaultIconKey, CommandKey };
    struct StepResult {
        bool keyCreated = true;
        bool valueSet = true;
    };
    virtual StepResult RegisterStep(Step step) = 0;
};

}  // namespace qm
