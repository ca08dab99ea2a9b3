/*
 * Checks the six arguments of new-game and writes a game file from them. CodeOf, FlagOf and
 * NameProblem turn the words into values or tell what is wrong, so WriteNewGameFile is reached
 * only with a known scenario, two flags and names that fit. Wrong arguments give kUsage, a failed
 * write kFailed.
 */
#include <algorithm>

#include "cli/commands.h"
#include "core/escaped_text.h"
#include "files/file_system.h"
#include "files/game_file.h"
#include "files/game_file_writer.h"
#include "files/windows_1252.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

constexpr const char* kUsageLine =
    "usage: quillmark-cli new-game FILE CODE NAME1 COMPUTER1 NAME2 COMPUTER2\n"
    "  CODE: a scenario code (AL, BOT, ... LUB) or number 1..12; COMPUTER: True or False\n";

// A code is returned as typed, a number as the code of its scenario. Numbers are compared as text,
// so "3" is found but "03" is not.
std::optional<std::string> CodeOf(const std::string& word) {
    if (ScenarioIdOfCode(word) != 0) {
        return word;
    }
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        if (word == std::to_string(id)) {
            return std::string(FindScenario(id)->code);
        }
    }
    return std::nullopt;
}

// Other spellings, such as "TRUE", give nullopt, which the caller must tell apart from false.
std::optional<bool> FlagOf(const std::string& word) {
    if (word == "True" || word == "true" || word == "1") {
        return true;
    }
    if (word == "False" || word == "false" || word == "0") {
        return false;
    }
    return std::nullopt;
}

// C0, DEL and C1, which the launcher's field does not take either.
bool HoldsControl(std::string_view name) {
    // NextUtf8Char moves pos on. Whole characters are tested, because bytes from 0x80 to 0x9F also
    // occur inside harmless ones: "À" is C3 80.
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t c = NextUtf8Char(name, pos);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            return true;
        }
    }
    return false;
}

// The launcher's field takes no more, and the file holds nothing else.
std::optional<std::string> NameProblem(const std::string& name) {
    if (HoldsControl(name)) {
        return "holds a control character";
    }
    std::string bad;
    if (!Utf8ToWindows1252(name, &bad)) {
        return "holds \"" + bad + "\", which a game file cannot hold";
    }
    // Counted in characters, not bytes: "é" takes two bytes in UTF-8 but one place in the field.
    if (Utf8Length(name) > kNameField) {
        return "is longer than " + std::to_string(kNameField) + " characters";
    }
    return std::nullopt;
}

}  // namespace

int RunNewGameCommand(const Args& args, std::ostream& out, std::ostream& err) {
    (void)out;
    if (args.size() != 6) {
        err << kUsageLine;
        return kUsage;
    }
    const auto code = CodeOf(args[1]);
    const auto computer1 = FlagOf(args[3]);
    const auto computer2 = FlagOf(args[5]);
    if (!code) {
        err << "quillmark-cli new-game: no scenario '" << EscapedText(args[1]) << "'\n"
            << kUsageLine;
        return kUsage;
    }
    if (!computer1 || !computer2) {
        err << "quillmark-cli new-game: COMPUTER is True or False\n" << kUsageLine;
        return kUsage;
    }
    // The positions of NAME1 and NAME2; the first bad name ends the command before anything is
    // written.
    for (int k : {2, 4}) {
        if (auto problem = NameProblem(args[static_cast<std::size_t>(k)])) {
            err << "quillmark-cli new-game: the name '"
                << EscapedText(args[static_cast<std::size_t>(k)]) << "' " << *problem << '\n';
            return kUsage;
        }
    }
    std::string reason;
    if (!WriteNewGameFile(RealFileSystem(), args[0], *code, args[2], *computer1, args[4],
                          *computer2, reason)) {
        err << "quillmark-cli: cannot write " << EscapedText(args[0]) << ": " << reason << '\n';
        return kFailed;
    }
    return kSuccess;
}

}  // namespace qm::cli
