#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/ports/file_type_registry.h"
#include "core/ports/help_viewer.h"
#include "core/ports/platform.h"
#include "core/ports/program_control.h"
#include "core/ports/settings_store.h"
#include "files/file_system.h"

namespace qm::cli {

// The machine and the user the tool runs for.
class CliPlatform : public Platform {
  public:
    std::string LoginName() override;
    std::string UserDataFolder() override;  // $XDG_DATA_HOME/Quillmark/Quillmark
    bool IsFolderWritable(const std::string& folder) override;
};

// Settings that last for one run: a script starts from the defaults.
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& name) override;
    bool Write(const std::string& application, const std::string& section, const std::string& name,
               const std::string& value) override;

  private:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

// Settings in a small INI-like text file: one "[APPLICATION/SECTION]" line
// per section, then NAME=VALUE lines; "\\" and "\n" escape a backslash and
// a line break. Read at every use and replaced whole at every write.
class IniSettingsStore : public SettingsStore {
  public:
    // A link to the settings file is resolved here, once: a write replaces
    // what stands at the path then, never a link put there later.
    explicit IniSettingsStore(const std::string& path) : path_(RealFileSystem().RealPath(path)) {}
    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& name) override;
    bool Write(const std::string& application, const std::string& section, const std::string& name,
               const std::string& value) override;

  private:
    using Values = std::map<std::pair<std::string, std::string>, std::string>;
    Values Load() const;
    std::string path_;
};

// The tool never touches the system's file associations: registration
// lasts for the run.
class CliFileTypes : public FileTypeRegistry {
  public:
    bool IsFileTypeRegistered() override { return registered_; }
    StepResult RegisterStep(Step step) override;

  private:
    bool registered_ = false;
};

// Help pages and the launcher are reported, not shown.
class CliHelp : public HelpViewer {
  public:
    explicit CliHelp(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
    void ShowHelpPage(const std::string& page) override { report_(page); }

  private:
    std::function<void(const std::string&)> report_;
};

class CliProgram : public ProgramControl {
  public:
    explicit CliProgram(std::function<void(bool)> launcher) : launcher_(std::move(launcher)) {}
    void EndProgram() override { ended = true; }
    void ShowLauncher(bool forOpen) override { launcher_(forOpen); }
    bool ended = false;

  private:
    std::function<void(bool)> launcher_;
};

}  // namespace qm::cli
