#pragma once

// The JSON writer of the exports: JSON Lines written straight into text. Internal to export/.

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "record/character_sheet.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace pomu::json_export {

using Json = nlohmann::ordered_json;

inline std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// Writes JSON straight into text, as a batch writes thousands of records: the shapes are fixed,
// and every string that may need it goes through the JSON library's escaping.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& Key(std::string_view name) {  // names are ASCII without anything to escape
        Separate();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        afterKey_ = true;
        return *this;
    }
    JsonWriter& String(std::string_view text) {
        Separate();
        out_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return *this;
    }
    // A text that is valid UTF-8 (as decoded from Shift-JIS): written as it is when it holds
    // nothing that JSON escapes, else through the library.
    JsonWriter& Utf8(std::string_view text) {
        const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
        });
        if (!plain) return String(text);
        Separate();
        out_ += '"';
        out_ += text;
        out_ += '"';
        return *this;
    }
    JsonWriter& Number(std::int32_t value) {
        Separate();
        out_ += std::to_string(value);
        return *this;
    }
    JsonWriter& Bool(bool value) {
        Separate();
        out_ += value ? "true" : "false";
        return *this;
    }
    JsonWriter& Optional(std::optional<std::int32_t> value) {
        if (value) return Number(*value);
        Separate();
        out_ += "null";
        return *this;
    }
    // An ability's level: null for an absent one (-1).
    JsonWriter& Level(std::int32_t level) {
        return Optional(level == kAbsentLevel ? std::nullopt : std::optional(level));
    }
    JsonWriter& Text(std::string_view shiftJis) {
        // Hex digits need no escaping.
        return Open('{')
            .Key("text")
            .Utf8(Cp932ToUtf8(shiftJis))
            .Key("bytes")
            .Utf8(Hex(shiftJis))
            .Close('}');
    }
    // A file's name as given: a name that is not UTF-8 (a Shift-JIS name on a POSIX disk) shows
    // U+FFFD in its text, so its bytes follow in hex under `key` + "Bytes".
    JsonWriter& FileName(std::string_view key, std::string_view name) {
        Key(key).String(name);
        if (IsUtf8(name)) return *this;
        Key(std::string(key) + "Bytes");
        return Utf8(Hex(name));
    }
    // A character's abilities: {"AP": {"level": 3, "points": 10, "cap": 70}, ...}.
    JsonWriter& Abilities(const std::array<Ability, kAbilityCount>& abilities) {
        Open('{');
        for (int a = 0; a < kAbilityCount; ++a) {
            const Ability& ability = abilities[a];
            Key(kAbilityNames[a]).Open('{').Key("level").Level(ability.level);
            Key("points").Number(ability.points).Key("cap").Number(ability.cap).Close('}');
        }
        return Close('}');
    }
    // A text already written as JSON.
    JsonWriter& Raw(std::string_view json) {
        Separate();
        out_ += json;
        return *this;
    }
    JsonWriter& Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    JsonWriter& Close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }

  private:
    void Separate() {
        if (!first_ && !afterKey_) out_ += ',';
        first_ = false;
        afterKey_ = false;
    }
    std::string& out_;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace pomu::json_export
