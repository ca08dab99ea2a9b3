/*
 * Parses a line of text into JSON and reads values out of it under tight limits, reporting failure
 * as an empty optional or a lasting flag. ParseLine judges the line as a whole. A StrictObject
 * then takes fields out by key, while IntOf and TextOf hold the range and text checks it shares
 * with array elements. A fault stays recorded, so a caller can read several fields in a row and
 * ask Complete() once at the end.
 */
#include "net/strict_json.h"

#include <set>
#include <vector>

namespace qm::net {
namespace {

// Static, because readers hand out references to it in place of a missing or mistyped value.
const json& Null() {
    static const json kNull;
    return kNull;
}

bool CleanText(const std::string& s) {
    for (const char c : s) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test below
        // as control characters.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<json> ParseLine(std::string_view line) {
    // A key given twice would let two readers see two messages; no message
    // nests deeper than a few levels.
    constexpr std::size_t kDeepest = 8;
    // One set of seen keys per open object or array, innermost last. Arrays push an unused set
    // too, so that each end event pops its own level and size() is the depth: the ninth level
    // fails.
    std::vector<std::set<std::string>> keys;
    bool strict = true;
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                keys.emplace_back();
                strict = strict && keys.size() <= kDeepest;
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!keys.empty()) {
                    keys.pop_back();
                }
                break;
            case json::parse_event_t::key:
                strict =
                    strict && !keys.empty() && keys.back().insert(parsed.get<std::string>()).second;
                break;
            case json::parse_event_t::value:
                break;
        }
        return true;
    };
    // No exceptions: a parse error is an answer, not a fault.
    json j = json::parse(line.begin(), line.end(), watch, false);
    if (j.is_discarded() || !strict) {
        return std::nullopt;
    }
    return j;
}

std::string DumpLine(const json& j) {
    // The compact form escapes line feeds inside texts, so the one added here is the only one in
    // the line.
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

// Only a reference is kept, so the JSON must outlive the reader.
StrictObject::StrictObject(const json& j) : object_(j.is_object() ? j : Null()) {
    good_ = j.is_object();
}

bool StrictObject::Has(const char* key) const {
    return good_ && object_.contains(key);
}

// Every typed read passes through here; after a fault it returns nullptr without looking.
const json* StrictObject::Field(const char* key, json::value_t type) {
    if (!good_) {
        return nullptr;
    }
    const auto it = object_.find(key);
    if (it == object_.end()) {
        good_ = false;
        return nullptr;
    }
    // The parser stores 5 as unsigned and -5 as signed; comparing types alone would refuse the 5.
    // A 5.0 is a float and is refused.
    const bool fits =
        type == json::value_t::number_integer ? it->is_number_integer() : it->type() == type;
    if (!fits) {
        good_ = false;
        return nullptr;
    }
    // Counts reads, not keys, so each key is to be read once. Two reads from an object of three
    // keys leave Complete() false.
    ++used_;
    return &*it;
}

std::int64_t StrictObject::Int(const char* key, std::int64_t low, std::int64_t high) {
    const json* v = Field(key, json::value_t::number_integer);
    if (v == nullptr) {
        return low;
    }
    const auto value = IntOf(*v, low, high);
    if (!value) {
        good_ = false;
        // The fallback lies in the range too, so a caller may cast it before it asks about faults.
        return low;
    }
    return *value;
}

bool StrictObject::Bool(const char* key) {
    const json* v = Field(key, json::value_t::boolean);
    return v != nullptr && v->get<bool>();
}

std::string StrictObject::Text(const char* key, std::size_t maxBytes) {
    const json* v = Field(key, json::value_t::string);
    if (v == nullptr) {
        return "";
    }
    auto text = TextOf(*v, maxBytes);
    if (!text) {
        good_ = false;
        return "";
    }
    return std::move(*text);
}

const json& StrictObject::Array(const char* key) {
    const json* v = Field(key, json::value_t::array);
    return v != nullptr ? *v : Null();
}

const json& StrictObject::Object(const char* key) {
    const json* v = Field(key, json::value_t::object);
    return v != nullptr ? *v : Null();
}

std::optional<std::int64_t> IntOf(const json& j, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // Compared while still unsigned: 18446744073709551615 would turn into -1 and could pass
        // the range test below. A negative high is caught first, as its cast would give a huge
        // limit.
        if (high < 0 || u > static_cast<std::uint64_t>(high)) {
            return std::nullopt;
        }
        value = static_cast<std::int64_t>(u);
    } else if (j.is_number_integer()) {
        value = j.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> TextOf(const json& j, std::size_t maxBytes) {
    if (!j.is_string()) {
        return std::nullopt;
    }
    const auto& s = j.get_ref<const std::string&>();
    if (s.size() > maxBytes || !CleanText(s)) {
        return std::nullopt;
    }
    return s;
}

}  // namespace qm::net
