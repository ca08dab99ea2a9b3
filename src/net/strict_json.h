#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qm::net {

using nlohmann::json;

// Parses one line of JSON; nothing for anything that is not JSON.
std::optional<json> ParseLine(std::string_view line);
// One line of JSON: a text that is not UTF-8 is written with stand-ins.
std::string DumpLine(const json& j);

// Reads one JSON object strictly: every field read must be there with its
// type and range, and Complete() then says whether the object held nothing
// else. The first fault makes the reader bad and every later read harmless.
class StrictObject {
  public:
    explicit StrictObject(const json& j);

    bool Has(const char* key) const;
    std::int64_t Int(const char* key, std::int64_t low, std::int64_t high);
    bool Bool(const char* key);
    // A text of at most maxBytes, without control characters other than
    // tab, line feed and carriage return.
    std::string Text(const char* key, std::size_t maxBytes);
    // The value itself; must be of the type asked for.
    const json& Array(const char* key);
    const json& Object(const char* key);

    bool Good() const { return good_; }
    bool Complete() const { return good_ && used_ == object_.size(); }
    void Fail() { good_ = false; }

  private:
    const json* Field(const char* key, json::value_t type);
    const json& object_;
    std::size_t used_ = 0;
    bool good_ = true;
};

// The same checks for one element of an array.
std::optional<std::int64_t> IntOf(const json& j, std::int64_t low, std::int64_t high);
std::optional<std::string> TextOf(const json& j, std::size_t maxBytes);

}  // namespace qm::net
