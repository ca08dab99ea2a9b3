/*
 * Builds the text of game files for the tests, without using the program's writer, so that an
 * error there cannot hide in the samples.
 */
#include "files/game_file_samples.h"

namespace qm::test {
namespace {

std::string Number(int n) {
    return " " + std::to_string(n) + " ";
}

}  // namespace

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

std::string PlayerLine(const std::string& name, bool computer) {
    std::string line = name;
    // Counts bytes and also cuts longer names. An accented name would get too few blanks, so the
    // tests pad those by hand.
    line.resize(54, ' ');
    return line + (computer ? "True" : "False");
}

std::vector<std::string> FullGameLines(const std::string& code,
                                       const std::vector<std::vector<int>>& triples) {
    std::vector<std::string> lines = {
        code,     PlayerLine("Hazel", false), PlayerLine("Rook", true), Number(2), Number(3),
        Number(4)};
    // Columns run 1 to 18, then 0 for entry 19, then 1 to 5; rows stay within 1 to 10.
    for (int k = 1; k <= 24; ++k) {
        lines.push_back(Number(k % 19));
        lines.push_back(Number(1 + k % 10));
    }
    lines.push_back(Number(static_cast<int>(triples.size())));
    for (const auto& t : triples) {
        for (int v : t) {
            lines.push_back(Number(v));
        }
    }
    return lines;
}

}  // namespace qm::test
