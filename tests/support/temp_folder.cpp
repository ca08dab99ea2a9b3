/*
 * Creates and removes a test's temporary folder, and reads and writes whole files byte for byte.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace qm::test {

TempFolder::TempFolder() {
    const auto base = std::filesystem::temp_directory_path() / "quillmark-test-XXXXXX";
    std::string pattern = base.string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Restore write permission that a test took away, so that removal works.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order; sorting lets a test compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF as it is. A file that cannot be opened reads as "", just like an
    // empty one.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FileLines(const std::string& path) {
    const std::string text = ReadBytes(path);
    std::vector<std::string> lines;
    // Only text ended by CR LF counts as a line: "a\r\nb" gives just "a", and "a\r\n\r\n" gives
    // "a" and "".
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

}  // namespace qm::test
