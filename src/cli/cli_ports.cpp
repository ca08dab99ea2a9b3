/*
 * Supplies the command-line tool's answers about the user, the folders, the settings and the file
 * type registration. Settings live either in a map for one run or in a text file. The file store
 * keeps no copy in memory: a read parses the whole file, and a write parses it, changes one value
 * and replaces the file. Section lines serve as map keys in their escaped form, while names and
 * values are unescaped on loading and escaped again on writing.
 */
#include "cli/cli_ports.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "files/file_system.h"

namespace qm::cli {
namespace {

// Keeps a stored text on one line, since Load splits at line breaks. A carriage return is escaped
// too, because Load strips one from a line's end and would otherwise shorten a value ending in it.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

// Goes through the text once, taking a backslash and the character after it as a pair. So two
// backslashes followed by n give one backslash and an n, not a line break, which separate
// replacements could get wrong.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has no partner and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // Any character other than n or r stands for itself, which covers the doubled backslash.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Value names are user keys, digits only, so "=" and "]" never occur in them.
std::string SectionLine(const std::string& application, const std::string& section) {
    std::string line = "[";
    line += Escape(application) + "/" + Escape(section) + "]";
    return line;
}

}  // namespace

std::string CliPlatform::LoginName() {
    // The account database is asked first, by effective user id; the environment serves only when
    // it has no entry.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const char* value = std::getenv(variable); value != nullptr) {
            return value;
        }
    }
    return "";
}

// The folder the window finds through Qt for organization and application
// "Quillmark", so that both front ends keep games in the same place.
std::string CliPlatform::UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; an unset, empty or relative one falls back to the folder under
    // HOME.
    if (data != nullptr && data[0] == '/') {
        return std::string(data) + "/Quillmark/Quillmark";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/Quillmark/Quillmark";
}

bool CliPlatform::IsFolderWritable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::optional<std::string> MemorySettingsStore::Read(const std::string& application,
                                                     const std::string& section,
                                                     const std::string& name) {
    const auto it = values_.find({application, section, name});
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemorySettingsStore::Write(const std::string& application, const std::string& section,
                                const std::string& name, const std::string& value) {
    values_[{application, section, name}] = value;
    return true;
}

IniSettingsStore::Values IniSettingsStore::Load() const {
    Values values;
    std::string bytes, reason;
    if (!RealFileSystem().ReadFile(path_, 1u << 20, bytes, reason)) {
        return values;  // no file yet: every value has its default
    }
    std::istringstream in(bytes);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Tested before the search for "=", since a section's name may hold one. The line is kept
        // whole, brackets included, to equal what SectionLine builds.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line;
            continue;
        }
        const auto eq = line.find('=');
        // The first "=" divides name from value, so "12=a=b" gives "a=b" for 12. Lines without
        // one, or ahead of the first section, are skipped, and a later Write does not bring them
        // back.
        if (eq != std::string::npos && !section.empty()) {
            values[{section, Unescape(line.substr(0, eq))}] = Unescape(line.substr(eq + 1));
        }
    }
    return values;
}

std::optional<std::string> IniSettingsStore::Read(const std::string& application,
                                                  const std::string& section,
                                                  const std::string& name) {
    const Values values = Load();
    const auto it = values.find({SectionLine(application, section), name});
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool IniSettingsStore::Write(const std::string& application, const std::string& section,
                             const std::string& name, const std::string& value) {
    Values values = Load();
    values[{SectionLine(application, section), name}] = value;
    std::string text, current;
    // The map is sorted by section and then name, so a section's values are neighbours and its
    // line is written once.
    for (const auto& [key, stored] : values) {
        if (key.first != current) {
            current = key.first;
            text += current + "\n";
        }
        text += Escape(key.second) + "=" + Escape(stored) + "\n";
    }
    std::string reason;
    return WriteFileAtomically(RealFileSystem(), path_, text, reason);
}

FileTypeRegistry::StepResult CliFileTypes::RegisterStep(Step step) {
    // Of the registration's steps only this one marks the type as registered; the others just
    // report a default result.
    if (step == Step::CommandKey) {
        registered_ = true;
    }
    return StepResult{};
}

}  // namespace qm::cli
