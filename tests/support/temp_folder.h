#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::string operator/(const std::string& name) const { return File(name); }
    void Touch(const std::string& name, const std::string& content = "") const {
        std::ofstream(File(name)) << content;
    }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

  private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);
// The lines of a game file, each without its CR LF.
std::vector<std::string> FileLines(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace qm::test
