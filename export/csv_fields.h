#pragma once

// The fields of the CSV exports, per RFC 4180. Internal to export/.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/character_sheet.h"

namespace pomu::csv_export {

// A field per RFC 4180: quoted when it holds a comma, a quote or a line end. `guard` goes
// before the field's text, inside the quotes.
inline void AppendField(std::string& row, std::string_view field, bool first = false,
                        std::string_view guard = {}) {
    if (!first) row += ',';
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        row += guard;
        row += field;
        return;
    }
    row += '"';
    row += guard;
    for (std::size_t start = 0; start < field.size();) {  // each quote doubled
        const std::size_t quote = std::min(field.find('"', start), field.size());
        row.append(field, start, quote - start);
        if (quote == field.size()) break;
        row += "\"\"";
        start = quote + 1;
    }
    row += '"';
}

inline void AppendNumber(std::string& row, std::int32_t value) {
    AppendField(row, std::to_string(value));
}

// A text cell, from the record, its file's name or the tables. Spreadsheet programs take a text
// that starts with =, +, -, @, a tab or a CR for a formula and would run it, so such a text gets
// a ' before it, which makes it text there (the usual guard). Numbers are never guarded: -1
// stays a number.
inline void AppendText(std::string& row, std::string_view text, bool first = false) {
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    AppendField(row, text, first, formula ? "'" : "");
}

// The headings of a character's abilities: "AP level", "AP points", "AP cap", "AG level", ...
inline void AppendAbilityHeadings(std::string& header) {
    for (const std::string_view ability : kAbilityNames) {
        for (const char* part : {" level", " points", " cap"}) {
            AppendField(header, std::string(ability) + part);
        }
    }
}

// A character's abilities under those headings: an absent level is an empty field.
inline void AppendAbilities(std::string& row, const std::array<Ability, kAbilityCount>& abilities) {
    for (const Ability& ability : abilities) {
        AppendField(row,
                    ability.level == kAbsentLevel ? std::string() : std::to_string(ability.level));
        AppendNumber(row, ability.points);
        AppendNumber(row, ability.cap);
    }
}

}  // namespace pomu::csv_export
