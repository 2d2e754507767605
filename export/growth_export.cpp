/*
 * Turns one growth step into lines of text, JSON or CSV, a line per character. The three writers
 * walk the roster in the same order and return a new string, so the steps of a series can simply
 * be joined. A source version of 0 marks a plain record, and each format leaves out the version
 * and its time in its own way.
 */
#include "export/growth_export.h"

#include "export/csv_fields.h"
#include "export/json_writer.h"
#include "export/record_export.h"

namespace pomu {

using csv_export::AppendAbilities;
using csv_export::AppendAbilityHeadings;
using csv_export::AppendField;
using csv_export::AppendText;
using json_export::JsonWriter;

std::string GrowthText(const GrowthSource& source, const GrowthStep& step) {
    std::string out;
    // One or two fields: a record gives its name, a version gives its number, a TAB and its time.
    // A version's line therefore has one field more than a record's.
    const std::string from =
        source.version == 0 ? std::string(source.file)
                            : std::to_string(source.version) + '\t' + UtcTime(source.firstSeen);
    for (int character = 0; character < kCharacterCount; ++character) {
        out += std::to_string(source.step) + '\t' + from + '\t' + CharacterName(character);
        for (const Ability& ability : step[character]) {
            out += '\t';
            out += ability.level == kAbsentLevel ? "-" : std::to_string(ability.level);
            out += '/' + std::to_string(ability.points) + '/' + std::to_string(ability.cap);
        }
        out += '\n';
    }
    return out;
}

std::string GrowthJson(const GrowthSource& source, const GrowthStep& step) {
    std::string out;
    for (int character = 0; character < kCharacterCount; ++character) {
        // A new writer for each line: it starts with no comma pending, so every line is a JSON
        // value of its own.
        JsonWriter json(out);
        json.Open('{').Key("step").Number(source.step).FileName("file", source.file);
        // A record has no version or firstSeen key at all, rather than a null one.
        if (source.version != 0) {
            json.Key("version")
                .Number(source.version)
                .Key("firstSeen")
                .Utf8(UtcTime(source.firstSeen));
        }
        json.Key("character").Number(character).Key("name").Utf8(CharacterName(character));
        json.Key("abilities").Abilities(step[character]).Close('}');
        out += '\n';
    }
    return out;
}

std::string GrowthCsvHeader() {
    std::string header = "\xEF\xBB\xBF";  // UTF-8 byte-order mark, for spreadsheet programs
    // The order of these headings must match the order in which GrowthCsv appends its fields.
    AppendField(header, "step", true);
    for (const char* field : {"file", "version", "first seen", "character"}) {
        AppendField(header, field);
    }
    AppendAbilityHeadings(header);
    header += "\r\n";
    return header;
}

std::string GrowthCsv(const GrowthSource& source, const GrowthStep& step) {
    std::string rows;
    for (int character = 0; character < kCharacterCount; ++character) {
        AppendField(rows, std::to_string(source.step), true);
        // A name such as -1.BIN is written as '-1.BIN, so that it stays text.
        AppendText(rows, source.file);
        // Both fields stay in the row when empty, which keeps the later ones under their headings.
        AppendField(rows, source.version == 0 ? std::string() : std::to_string(source.version));
        AppendField(rows, source.version == 0 ? std::string() : UtcTime(source.firstSeen));
        AppendText(rows, CharacterName(character));
        AppendAbilities(rows, step[character]);
        rows += "\r\n";
    }
    return rows;
}

}  // namespace pomu
