/*
 * Compares two states of a board window, carries the difference as JSON and applies it to a copy
 * on the other side. DiffView collects the changed parts in a ViewUpdate, ViewToJson writes only
 * those parts, ViewFromJson checks and rebuilds them, and ApplyView overwrites just what they
 * name. Controls travel by name through one static table, which the comparison, the decoder and
 * the lookup share. Since a partial update holds only differences, it has to be applied to the
 * state it was computed against, so updates must be applied in order.
 */
#include "net/view_codec.h"

#include <array>
#include <functional>
#include <map>

#include "net/strict_json.h"

namespace qm::net {
namespace {

// Positions are twips of a window a few thousand pixels wide at most.
constexpr std::int64_t kLargestNumber = 1000000;
constexpr std::size_t kMaxNameText = 64;

// A control of the view by name: a member, or one of a family.
struct Entry {
    std::string name;
    // Exactly one of these three pointers is set; index counts only for the two families.
    Control BoardView::*member = nullptr;
    std::array<Control, kTerrainCount> BoardView::*terrainFamily = nullptr;
    std::array<Control, kItemBoxes + 1> BoardView::*boxFamily = nullptr;
    std::size_t index = 0;

    // A template so that one body serves both a const view, when comparing, and a writable one,
    // when applying. The result is a reference into v itself.
    template <typename View>
    auto& Of(View& v) const {
        if (member != nullptr) {
            return v.*member;
        }
        return terrainFamily != nullptr ? (v.*terrainFamily).at(index) : (v.*boxFamily).at(index);
    }
};

// These names are what goes over the wire, so renaming one changes the protocol. A control left
// out of the table is not compared or sent, and the decoder refuses its name.
std::vector<Entry> BuildTable() {
    using V = BoardView;
    std::vector<Entry> table;
    const std::pair<const char*, Control V::*> members[] = {
        {"cmdSquareDetails", &V::cmdSquareDetails},
        {"lblDetailMore", &V::lblDetailMore},
        {"fraCheckBoxes", &V::fraCheckBoxes},
        {"cmdDoneSel", &V::cmdDoneSel},
        {"cmdAttack", &V::cmdAttack},
        {"cmdMove", &V::cmdMove},
        {"lblStatus", &V::lblStatus},
        {"fraQuickDetails", &V::fraQuickDetails},
        {"lblSummary", &V::lblSummary},
        {"lblTerrainDescription", &V::lblTerrainDescription},
        {"shpHighlight", &V::shpHighlight},
        {"shpSideMarks", &V::shpSideMarks},
        {"lblSideKey", &V::lblSideKey},
        {"tmrAI", &V::tmrAI},
        {"File", &V::File},
        {"New", &V::New},
        {"Open", &V::Open},
        {"mnuSave", &V::mnuSave},
        {"mnuSaveAs", &V::mnuSaveAs},
        {"mnuExit", &V::mnuExit},
        {"mnuDetails", &V::mnuDetails},
        {"mnuPeopleDetails", &V::mnuPeopleDetails},
        {"mnuItemDetails", &V::mnuItemDetails},
        {"mnuSummaryTerrain", &V::mnuSummaryTerrain},
        {"mnuOptions", &V::mnuOptions},
        {"mnuDefaultFilepath", &V::mnuDefaultFilepath},
        {"mnuSummary", &V::mnuSummary},
        {"mnuQMK", &V::mnuQMK},
        {"mnuStrength", &V::mnuStrength},
        {"mnuStrengthClassic", &V::mnuStrengthClassic},
        {"mnuStrengthStrong", &V::mnuStrengthStrong},
        {"mnuHost", &V::mnuHost},
        {"mnuTools", &V::mnuTools},
        {"mnuConvertFile", &V::mnuConvertFile},
        {"Help", &V::Help},
        {"mnuHelp", &V::mnuHelp},
        {"mnuGetStarted", &V::mnuGetStarted},
        {"mnuAbout", &V::mnuAbout},
    };
    for (const auto& [name, member] : members) {
        table.push_back({name, member});
    }
    // Terrain families count from 0: the first names are lblTerrKey0 and cmdSeeTerDet0.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTerrainCount); ++k) {
        table.push_back({"lblTerrKey" + std::to_string(k), nullptr, &V::lblTerrKey, nullptr, k});
        table.push_back(
            {"cmdSeeTerDet" + std::to_string(k), nullptr, &V::cmdSeeTerDet, nullptr, k});
    }
    // Boxes count from 1, so element 0 of chkItems has no name and does not travel.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kItemBoxes); ++k) {
        table.push_back({"chkItems" + std::to_string(k), nullptr, nullptr, &V::chkItems, k});
    }
    return table;
}

// Built on first use and not changed afterwards, which lets Index() keep pointers to its elements.
const std::vector<Entry>& Table() {
    static const auto kTable = BuildTable();
    return kTable;
}

const std::map<std::string, const Entry*, std::less<>>& Index() {
    static const auto kIndex = [] {
        std::map<std::string, const Entry*, std::less<>> index;
        for (const Entry& entry : Table()) {
            index[entry.name] = &entry;
        }
        return index;
    }();
    return kIndex;
}

// Has to cover the same fields as ControlJson: a change in a field not compared here would not
// cause the control to be sent.
bool Same(const Control& a, const Control& b) {
    return a.caption == b.caption && a.enabled == b.enabled && a.visible == b.visible &&
           a.value == b.value && a.checked == b.checked && a.left == b.left && a.top == b.top &&
           a.width == b.width && a.height == b.height && a.tabIndex == b.tabIndex;
}

bool Same(const Cell& a, const Cell& b) {
    return a.background == b.background && a.foreground == b.foreground && a.text == b.text;
}

// The fields have no names on the wire, only positions. ControlFrom reads them by the same
// positions, so the two must change together.
json ControlJson(const Control& c) {
    return json::array({c.caption, c.enabled, c.visible, c.value, c.checked, c.left, c.top, c.width,
                        c.height, c.tabIndex});
}

json ColourJson(const Rgb& c) {
    return json::array({c.r, c.g, c.b});
}

std::optional<Control> ControlFrom(const json& j) {
    // Type and size are tested first, because indexing a const JSON array past its end is
    // undefined. The flags sit at positions 1, 2 and 4.
    if (!j.is_array() || j.size() != 10 || !j[1].is_boolean() || !j[2].is_boolean() ||
        !j[4].is_boolean()) {
        return std::nullopt;
    }
    auto caption = TextOf(j[0], kMaxViewText);
    if (!caption) {
        return std::nullopt;
    }
    Control c;
    c.caption = std::move(*caption);
    c.enabled = j[1].get<bool>();
    c.visible = j[2].get<bool>();
    c.checked = j[4].get<bool>();
    // The two arrays run in parallel: numbers[1] is left and at[1] is 5, the place where
    // ControlJson put it. Position 3 is value, which stands between two flags.
    int* numbers[] = {&c.value, &c.left, &c.top, &c.width, &c.height, &c.tabIndex};
    const std::size_t at[] = {3, 5, 6, 7, 8, 9};
    for (std::size_t k = 0; k < std::size(at); ++k) {
        // The limit also keeps the cast to int below from losing anything.
        const auto n = IntOf(j[at[k]], -kLargestNumber, kLargestNumber);
        if (!n) {
            return std::nullopt;
        }
        *numbers[k] = static_cast<int>(*n);
    }
    return c;
}

std::optional<Rgb> ColourFrom(const json& j) {
    if (!j.is_array() || j.size() != 3) {
        return std::nullopt;
    }
    std::uint8_t parts[3] = {};
    for (std::size_t k = 0; k < 3; ++k) {
        // A 256 is refused here; the cast alone would make it 0.
        const auto n = IntOf(j[k], 0, 255);
        if (!n) {
            return std::nullopt;
        }
        parts[k] = static_cast<std::uint8_t>(*n);
    }
    return Rgb{parts[0], parts[1], parts[2]};
}

std::optional<CellChange> CellFrom(const json& j) {
    if (!j.is_array() || j.size() != 5) {
        return std::nullopt;
    }
    // Board coordinates start at 1. ApplyView uses them without a check of its own, so they must
    // be held to the board here.
    const auto x = IntOf(j[0], 1, kBoardColumns);
    const auto y = IntOf(j[1], 1, kBoardRows);
    const auto background = ColourFrom(j[2]);
    const auto foreground = ColourFrom(j[3]);
    auto text = TextOf(j[4], kMaxViewText);
    // All parts are read before this one test; nothing is dereferenced until every one is known to
    // be there.
    if (!x || !y || !background || !foreground || !text) {
        return std::nullopt;
    }
    CellChange change;
    change.x = static_cast<int>(*x);
    change.y = static_cast<int>(*y);
    change.cell.background = *background;
    change.cell.foreground = *foreground;
    change.cell.text = std::move(*text);
    return change;
}

}  // namespace

// The pointer leads into v and is good only as long as v is.
Control* ControlNamed(BoardView& v, const std::string& name) {
    const auto& index = Index();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : &it->second->Of(v);
}

ViewUpdate DiffView(const ShownBoard* seen, const ShownBoard& now) {
    ViewUpdate u;
    // Every test below asks u.full before it touches seen, so a null seen is not dereferenced.
    // Keep that order when adding a part.
    u.full = seen == nullptr;
    const BoardView& v = now.view;
    if (u.full || seen->view.caption != v.caption) {
        u.caption = v.caption;
    }
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            if (u.full || !Same(seen->view.cell(x, y), v.cell(x, y))) {
                u.cells.push_back({x, y, v.cell(x, y)});
            }
        }
    }
    // Both sides are looked up through the same entry, and the controls come out in table order.
    for (const Entry& entry : Table()) {
        const Control& c = entry.Of(v);
        if (u.full || !Same(entry.Of(seen->view), c)) {
            u.controls.emplace_back(entry.name, c);
        }
    }
    // The array goes as a whole even when a single box changed.
    if (u.full || seen->view.chkItemsEntry != v.chkItemsEntry) {
        u.boxEntries = v.chkItemsEntry;
    }
    if (u.full || seen->view.defaultButton != v.defaultButton) {
        u.defaultButton = v.defaultButton;
    }
    if (u.full || seen->view.focus != v.focus) {
        u.focus = v.focus;
    }
    if (u.full || seen->view.focusRequests != v.focusRequests) {
        u.focusRequests = v.focusRequests;
    }
    const GameMirror& g = now.game;
    if (u.full || !(seen->game.facts == g.facts)) {
        u.facts = g.facts;
    }
    // Roster entries start at 1; element 0 of units is neither compared nor sent.
    for (int entry = 1; entry <= kRosterSize; ++entry) {
        const auto at = static_cast<std::size_t>(entry);
        if (u.full || !(seen->game.units.at(at) == g.units.at(at))) {
            u.units.emplace_back(entry, g.units.at(at));
        }
    }
    if (u.full || !(seen->game.terrain == g.terrain)) {
        u.terrain = g.terrain;
    }
    return u;
}

// Ignores the full flag. A full update from DiffView has at least a caption and so does not count
// as empty. A new part of ViewUpdate must be added here too, or a change in it alone would look
// like no change.
bool Empty(const ViewUpdate& u) {
    return !u.caption && u.cells.empty() && u.controls.empty() && !u.boxEntries &&
           !u.defaultButton && !u.focus && !u.focusRequests && !u.facts && u.units.empty() &&
           !u.terrain;
}

// Overwrites the named parts and leaves the rest as it was. The full flag is not looked at: a full
// update does not reset the board first, it simply names every part.
void ApplyView(const ViewUpdate& update, ShownBoard& shown) {
    BoardView& v = shown.view;
    if (update.caption) {
        v.caption = *update.caption;
    }
    for (const CellChange& change : update.cells) {
        v.cell(change.x, change.y) = change.cell;
    }
    for (const auto& [name, control] : update.controls) {
        // An unknown name is passed over without a sign.
        if (Control* c = ControlNamed(v, name)) {
            *c = control;
        }
    }
    if (update.boxEntries) {
        v.chkItemsEntry = *update.boxEntries;
    }
    if (update.defaultButton) {
        v.defaultButton = *update.defaultButton;
    }
    if (update.focus) {
        v.focus = *update.focus;
    }
    if (update.focusRequests) {
        v.focusRequests = *update.focusRequests;
    }
    GameMirror& g = shown.game;
    if (update.facts) {
        g.facts = *update.facts;
    }
    for (const auto& [entry, unit] : update.units) {
        // at() throws for an entry outside the roster array, so entries must be in range by now.
        g.units.at(static_cast<std::size_t>(entry)) = unit;
    }
    if (update.terrain) {
        g.terrain = *update.terrain;
    }
}

json ViewToJson(const ViewUpdate& update) {
    // These two keys are written every time. The others appear only for parts that changed, and
    // the decoder takes a missing key to mean no change.
    json j = {{"type", "view"}, {"full", update.full}};
    if (update.caption) {
        j["caption"] = *update.caption;
    }
    if (!update.cells.empty()) {
        json cells = json::array();
        for (const CellChange& c : update.cells) {
            cells.push_back(json::array({c.x, c.y, ColourJson(c.cell.background),
                                         ColourJson(c.cell.foreground), c.cell.text}));
        }
        j["cells"] = std::move(cells);
    }
    if (!update.controls.empty()) {
        // Keyed by name, so the order of the controls is not kept; it does not matter, as each
        // name stands for a different control.
        json controls = json::object();
        for (const auto& [name, control] : update.controls) {
            controls[name] = ControlJson(control);
        }
        j["controls"] = std::move(controls);
    }
    if (update.boxEntries) {
        j["boxEntries"] = *update.boxEntries;
    }
    if (update.defaultButton) {
        j["defaultButton"] = *update.defaultButton;
    }
    if (update.focus) {
        j["focus"] = *update.focus;
    }
    if (update.focusRequests) {
        j["focusRequests"] = *update.focusRequests;
    }
    if (update.facts) {
        j["game"] = FactsToJson(*update.facts);
    }
    if (!update.units.empty()) {
        json units = json::array();
        for (const auto& [entry, unit] : update.units) {
            units.push_back(UnitToJson(entry, unit));
        }
        j["units"] = std::move(units);
    }
    if (update.terrain) {
        j["terrain"] = TerrainToJson(*update.terrain);
    }
    return j;
}

// Optional parts are asked for with Has() and then read, which counts them as used. Faults in
// single fields are left to Complete() near the end, while faults inside arrays and nested objects
// return at once. The smallest accepted message has type "view" and full false: two keys, two
// reads, and an update that changes nothing.
std::optional<ViewUpdate> ViewFromJson(const json& j) {
    StrictObject o(j);
    ViewUpdate u;
    // A missing type, or a j that is no object, reads as an empty text and ends here too.
    if (o.Text("type", 8) != "view") {
        return std::nullopt;
    }
    u.full = o.Bool("full");
    if (o.Has("caption")) {
        u.caption = o.Text("caption", kMaxViewText);
    }
    if (o.Has("cells")) {
        // If the value is no array, this is the shared null with size 0: the loop does nothing and
        // the recorded fault makes Complete() fail later.
        const json& cells = o.Array("cells");
        // Tested before any cell is decoded, so an overlong list costs no work.
        if (cells.size() > static_cast<std::size_t>(kBoardColumns * kBoardRows)) {
            return std::nullopt;
        }
        for (const json& c : cells) {
            auto change = CellFrom(c);
            if (!change) {
                return std::nullopt;
            }
            u.cells.push_back(std::move(*change));
        }
    }
    if (o.Has("controls")) {
        for (const auto& [name, value] : o.Object("controls").items()) {
            auto control = ControlFrom(value);
            // Names in a JSON object are distinct and each must be known here, so as many controls
            // as the table has entries means that none is missing.
            if (!control || Index().count(name) == 0) {
                return std::nullopt;
            }
            u.controls.emplace_back(name, std::move(*control));
        }
    }
    if (o.Has("boxEntries")) {
        const json& entries = o.Array("boxEntries");
        // The size must match exactly, since the loop indexes entries by the length of boxes.
        // Element 0 is included, unlike in the control names.
        if (entries.size() != static_cast<std::size_t>(kItemBoxes + 1)) {
            return std::nullopt;
        }
        std::array<std::uint8_t, kItemBoxes + 1> boxes{};
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const auto entry = IntOf(entries[k], 0, kRosterSize);
            if (!entry) {
                return std::nullopt;
            }
            boxes[k] = static_cast<std::uint8_t>(*entry);
        }
        u.boxEntries = boxes;
    }
    if (o.Has("defaultButton")) {
        u.defaultButton = o.Text("defaultButton", kMaxNameText);
    }
    if (o.Has("focus")) {
        u.focus = o.Text("focus", kMaxNameText);
    }
    if (o.Has("focusRequests")) {
        // The upper limit is the largest 32-bit int, so the cast keeps the value.
        u.focusRequests = static_cast<int>(o.Int("focusRequests", 0, 0x7fffffff));
    }
    if (o.Has("game")) {
        u.facts = FactsFromJson(o.Object("game"));
        if (!u.facts) {
            return std::nullopt;
        }
    }
    if (o.Has("units")) {
        const json& units = o.Array("units");
        // Bounds the list only; the entry numbers are left to UnitFromJson, and ApplyView relies
        // on them.
        if (units.size() > static_cast<std::size_t>(kRosterSize)) {
            return std::nullopt;
        }
        for (const json& unit : units) {
            auto entry = UnitFromJson(unit);
            if (!entry) {
                return std::nullopt;
            }
            u.units.push_back(std::move(*entry));
        }
    }
    if (o.Has("terrain")) {
        u.terrain = TerrainFromJson(o.Array("terrain"));
        if (!u.terrain) {
            return std::nullopt;
        }
    }
    // Catches both unknown keys and earlier faults. A faulty field has left a fallback value in u,
    // so u must not be returned before this test.
    if (!o.Complete()) {
        return std::nullopt;
    }
    // A whole view names every part; the joining side starts from nothing.
    const bool whole = u.caption && u.cells.size() == kBoardColumns * kBoardRows &&
                       u.controls.size() == Table().size() && u.boxEntries && u.defaultButton &&
                       u.focus && u.focusRequests && u.facts &&
                       u.units.size() == static_cast<std::size_t>(kRosterSize) && u.terrain;
    // Only a full update has to be whole. With full true and no caption it is refused; with full
    // false the same message passes.
    if (u.full && !whole) {
        return std::nullopt;
    }
    return u;
}

}  // namespace qm::net
