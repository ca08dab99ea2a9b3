/*
 * Builds the help pages about the pieces as HTML text in memory: one for each scenario and one
 * that links to them. ScenarioPage sets up a new game and reads names, values, squares and terrain
 * costs from it, so the tables show what the set-up code really gives. SideTable, TransportTable
 * and Buildings append to one stream between Head and Foot. Names, titles and codes pass through
 * HtmlEscape, while fixed sentences with their own markup are written as they are.
 */
#include "cli/item_details_pages.h"

#include <sstream>

#include "core/board_view.h"
#include "rules/help_commands.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

// The help viewer draws a table's lines from its attributes, not from CSS.
constexpr const char* kTableStart = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";

// A set-up fills both halves, and Buildings needs both: the rules and the fortress name come from
// g, the abbey's name from a caption in v.
struct SetUp {
    GameState g;
    BoardView v;
};

// Each call begins with a state of its own, so no page shows what another scenario left behind.
// SetUpScenario comes last, on a cleared board with the terrain rules in place.
SetUp SetUpFresh(std::uint8_t id) {
    SetUp s;
    ClearBoard(s.g, s.v);
    InitTerrainRules(s.g.TerrainRules);
    s.g.ScenarioId = id;
    SetUpScenario(s.g, s.v, id);
    return s;
}

// Takes the title as plain text and escapes it. It leaves the body open for Foot to close, so a
// page needs both, in that order.
std::string Head(const std::string& title) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           HtmlEscape(title) +
           "</title>\n<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n";
}

std::string Foot() {
    return "<p class=\"nav\"><a href=\"details.htm\">All scenarios</a> &middot; "
           "<a href=\"index.htm\">Contents</a></p>\n</body>\n</html>\n";
}

// Cuts spaces at the end only: " K " becomes " K". A code that is empty or all spaces gives "".
std::string Trimmed(const std::string& code) {
    const auto end = code.find_last_not_of(' ');
    return end == std::string::npos ? "" : code.substr(0, end + 1);
}

// Puts a space between the two texts only when both have words. The dash for a piece without
// abilities is an entity already, so it must not pass through HtmlEscape, which would turn its &
// into &amp;.
std::string Abilities(const UnitRecord& u) {
    std::string words = AbilityInWords(u.Special1);
    const std::string second = AbilityInWords(u.Special2);
    if (!second.empty()) {
        words += (words.empty() ? "" : " ") + second;
    }
    return words.empty() ? "&mdash;" : HtmlEscape(words);
}

std::string StartSquare(const UnitRecord& u) {
    std::ostringstream square;
    // int{} makes a one-byte value print as a number: a std::uint8_t of 5 would otherwise go out
    // as the character with code 5.
    square << '(' << int{u.X} << ", " << int{u.Y} << ')';
    return square.str();
}

void SideTable(std::ostringstream& out, const GameState& g, std::uint8_t side) {
    out << kTableStart
        << "<tr><th>Name</th><th>Code</th><th>Mobility</th><th>Attack</th>"
           "<th>Defense</th><th>Abilities</th><th>Starts on</th></tr>\n";
    // Roster entries count from 1, so entry 0 is never looked at.
    for (int e = 1; e <= kRosterSize; ++e) {
        const UnitRecord& u = g.Units.at(static_cast<std::size_t>(e));
        if (u.Side != side) {
            continue;
        }
        out << "<tr><td>" << HtmlEscape(u.Name) << "</td><td><code>" << HtmlEscape(Trimmed(u.Code))
            << "</code></td><td>" << int{u.Mobility} << "</td><td>" << int{u.Attack} << "</td><td>"
            << int{u.Defense} << "</td><td>" << Abilities(u) << "</td><td>" << StartSquare(u)
            << "</td></tr>\n";
    }
    out << "</table>\n";
}

// The exact name picks the sentence, so a boat or cart under another name would get an empty cell.
std::string TransportUse(const UnitRecord& u) {
    if (u.Name == "Boat") {
        return "Carries the pieces that move with it over Ocean and Stream.";
    }
    if (u.Name == "Cart") {
        return "Adds its mobility to the group it travels with; it cannot cross water.";
    }
    return "";
}

void TransportTable(std::ostringstream& out, const GameState& g) {
    out << "<p>Boats and carts belong to no side. They never move on their own: whoever "
           "stands with them takes them along, and their values count with the group.</p>\n"
        << kTableStart
        << "<tr><th>Name</th><th>Code</th><th>Mobility</th><th>Attack</th>"
           "<th>Defense</th><th>Use</th><th>Starts on</th></tr>\n";
    for (int e = 1; e <= kRosterSize; ++e) {
        const UnitRecord& u = g.Units.at(static_cast<std::size_t>(e));
        // Side 0 alone is not enough to make a row: an entry without a name is passed over as
        // well.
        if (u.Side != 0 || u.Name.empty()) {
            continue;
        }
        out << "<tr><td>" << HtmlEscape(u.Name) << "</td><td><code>" << HtmlEscape(Trimmed(u.Code))
            << "</code></td><td>" << int{u.Mobility} << "</td><td>" << int{u.Attack} << "</td><td>"
            << int{u.Defense} << "</td><td>" << HtmlEscape(TransportUse(u)) << "</td><td>"
            << StartSquare(u) << "</td></tr>\n";
    }
    out << "</table>\n";
}

// Squares (3, 4) and (5, 6) give "(3, 4), (5, 6)"; an empty list gives "".
std::string SquareList(const std::vector<Square>& squares) {
    std::string text;
    for (const Square& sq : squares) {
        text += (text.empty() ? "" : ", ") + std::string("(") + std::to_string(sq.x) + ", " +
                std::to_string(sq.y) + ")";
    }
    return text;
}

// The squares come from the definition, the costs and bonuses from the game set up, so `s` and
// `set` must belong to the same scenario.
void Buildings(std::ostringstream& out, const ScenarioDefinition& s, const SetUp& set) {
    out << "<h2>Buildings</h2>\n";
    if (s.fortressSquares.empty() && s.abbeySquares.empty()) {
        out << "<p>This scenario has no buildings.</p>\n";
        return;
    }
    out << "<ul>\n";
    if (!s.fortressSquares.empty()) {
        const TerrainRule& r = set.g.TerrainRules.at(kFortress);
        out << "<li><b>" << HtmlEscape(set.g.FortressName) << "</b> on "
            << SquareList(s.fortressSquares) << ": a step in costs " << int{r.MoveCost}
            << ", and it gives its defenders " << int{r.DefenseBonus} << " defense units."
            << (set.g.FortressName == "Duskrock" ? " It can be burned down; it then turns to sand."
                                                 : " It cannot be burned.")
            << "</li>\n";
    }
    if (!s.abbeySquares.empty()) {
        const TerrainRule& r = set.g.TerrainRules.at(kAbbey);
        out << "<li><b>" << HtmlEscape(set.v.lblTerrKey.at(kAbbey).caption)
            << "</b>, the abbey, on " << SquareList(s.abbeySquares) << ": a step in costs "
            << int{r.MoveCost} << ", and it gives its defenders " << int{r.DefenseBonus}
            << " defense units. The darkpaw side can never set foot in it; an attack begun "
               "with the Attack button can burn it down to plain ground.</li>\n";
    }
    out << "</ul>\n";
}

HelpPage ScenarioPage(const ScenarioDefinition& s) {
    const SetUp set = SetUpFresh(s.id);
    std::ostringstream out;
    out << Head(std::string(s.title) + ": the pieces") << "<h1>" << HtmlEscape(s.title)
        << "</h1>\n<p>Scenario " << int{s.id} << " of " << kScenarioCount
        << ". Game files of this scenario begin with the code <code>" << HtmlEscape(s.code)
        << "</code>. The brightpaw side starts with " << int{set.g.UnitsOnBoard.at(1)}
        << " units on the board, the darkpaw side with " << int{set.g.UnitsOnBoard.at(2)}
        << ".</p>\n<h2>Brightpaw side</h2>\n";
    SideTable(out, set.g, 1);
    out << "<h2>Darkpaw side</h2>\n";
    SideTable(out, set.g, 2);
    out << "<h2>Boats and carts</h2>\n";
    TransportTable(out, set.g);
    Buildings(out, s, set);
    out << Foot();
    // The file name comes from the same function as the links in OverviewPage, which keeps the two
    // in step.
    return {ItemDetailsPage(s.id), out.str()};
}

HelpPage OverviewPage() {
    std::ostringstream out;
    out << Head("The pieces of every scenario") << "<h1>The pieces of every scenario</h1>\n"
        << "<p>Each scenario has its own cast. Pick one to see every piece with its code on the "
           "board, its mobility, attack and defense, and what it can do that others cannot.</p>\n"
        << kTableStart << "<tr><th>No.</th><th>Scenario</th><th>Code</th></tr>\n";
    // Every id up to kScenarioCount must be in the catalogue, because the result of FindScenario
    // is used without a test. The count must also stay below 255, or the one-byte id would wrap to
    // 0 and the loop would not end.
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        const ScenarioDefinition& s = *FindScenario(id);
        out << "<tr><td>" << int{id} << "</td><td><a href=\"" << ItemDetailsPage(id) << "\">"
            << HtmlEscape(s.title) << "</a></td><td><code>" << HtmlEscape(s.code)
            << "</code></td></tr>\n";
    }
    out << "</table>\n<h2>What the columns mean</h2>\n<ul>\n"
           "<li><b>Mobility</b>: the units a piece adds to the budget of a move.</li>\n"
           "<li><b>Attack</b> and <b>Defense</b>: what a piece adds when its square attacks or "
           "is attacked.</li>\n"
           "<li><b>Abilities</b>: fliers and climbers pay their own price for a step, but only "
           "when they move alone.</li>\n</ul>\n"
        << Foot();
    // Scenario ids begin at 1, which leaves 0 free to ask for the name of the overview.
    return {ItemDetailsPage(0), out.str()};
}

}  // namespace

// Goes through the text once, so the & of an entity just written is not escaped again: "a<b"
// becomes "a&lt;b". Working by bytes leaves UTF-8 whole, as the bytes of longer characters are all
// 0x80 or above. Single quotes are kept, so the result fits an attribute in double quotes only.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reads the code by its decimal digits: the first is the kind, the second the cost, and the third
// must be 1. So 821 flies at 2 a step, and 931 climbs at 3 into Mountain or Forest. 961 is the
// exception, with 2 for Mountain and 1 for Forest. Any other code but 0, such as 500, gets the
// sentence about a mark.
std::string AbilityInWords(std::int16_t code) {
    if (code == 0) {
        return "";
    }
    const std::string digits = std::to_string(code);
    // A negative code can pass this test, as "-91" has three characters too, but its first is
    // neither 8 nor 9.
    if (digits.size() == 3 && digits[2] == '1') {
        const int cost = digits[1] - '0';
        if (digits[0] == '8') {
            return "Flies: moving alone, every step costs " + std::to_string(cost) +
                   ", except a step into the fortress, which costs what the fortress costs.";
        }
        if (digits[0] == '9') {
            return cost == 6 ? "Climbs: moving alone, a step into Mountain costs 2 and a step "
                               "into Forest costs 1."
                             : "Climbs: moving alone, a step into Mountain or Forest costs " +
                                   std::to_string(cost) + ".";
        }
    }
    return "Carries the mark " + digits + ", which changes nothing on the board.";
}

std::vector<HelpPage> ItemDetailsPages() {
    std::vector<HelpPage> pages;
    for (std::uint8_t id = 1; id <= kScenarioCount; ++id) {
        pages.push_back(ScenarioPage(*FindScenario(id)));
    }
    pages.push_back(OverviewPage());
    return pages;
}

}  // namespace qm::cli
