/*
 * Turns a decoded record, a version of its history or a list of changes into finished strings of
 * JSON, CSV or plain text, and leaves writing them out to the caller. JSON goes through a writer
 * that appends to a local string, with the line end added after the last bracket; CSV rows are
 * built field by field in the order their header function sets. Record texts arrive as Shift-JIS
 * and are decoded on the way out, whereas stock labels and key names are already UTF-8. The one
 * state kept between calls is a table of ready-made JSON names, which does not change once built.
 */
#include "export/record_export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "export/csv_fields.h"
#include "export/json_writer.h"
#include "record/character_sheet.h"
#include "record/tables.h"
#include "reports/equipment_text.h"
#include "reports/record_compare.h"
#include "reports/record_view.h"
#include "reports/stock_report.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace pomu {

using csv_export::AppendAbilities;
using csv_export::AppendAbilityHeadings;
using csv_export::AppendField;
using csv_export::AppendNumber;
using csv_export::AppendText;
using json_export::JsonWriter;

namespace {

// The texts of the tables as JSON, made once: every record repeats them.
class TableTextsJson {
  public:
    // The table is built on the first call and lives until the program ends. The language makes
    // that first construction safe when several threads arrive at once, and afterwards the object
    // is only read.
    static const TableTextsJson& Get() {
        static const TableTextsJson texts;
        return texts;
    }

    // The index is used unchecked, so it must lie within 0..kCharacterCount - 1. Like the two
    // functions below, it returns the writer it was given, so a caller can go on chaining.
    JsonWriter& Name(JsonWriter& json, int character) const { return json.Raw(names_[character]); }
    JsonWriter& Loader(JsonWriter& json, std::int32_t index) const {
        return Table(json, loaders_, index, LoaderText);
    }
    JsonWriter& Weapon(JsonWriter& json, std::int32_t index) const {
        return Table(json, weapons_, index, WeaponText);
    }

  private:
    // The indexes a record byte gives: 0..255, or -1 past its end.
    static constexpr std::int32_t kFirst = kPastEnd, kLast = kMaxByte;
    using Texts = std::array<std::string, kLast - kFirst + 1>;

    // Slots are shifted by kFirst because the lowest index is -1: index -1 lands in slot 0, index
    // 0 in slot 1 and index 255 in slot 256, which makes 257 slots in each table.
    TableTextsJson() {
        for (int c = 0; c < kCharacterCount; ++c) names_[c] = Made(RosterNames[c]);
        for (std::int32_t index = kFirst; index <= kLast; ++index) {
            loaders_[index - kFirst] = Made(LoaderText(index));
            weapons_[index - kFirst] = Made(WeaponText(index));
        }
    }
    // A writer of its own leaves nothing but the finished value in the string, so that Raw can
    // later put it after a key in any record. Using Text here keeps the stored form the same as
    // the one Table writes directly.
    static std::string Made(std::string_view shiftJis) {
        std::string out;
        JsonWriter(out).Text(shiftJis);
        return out;
    }
    // The one place the loader and weapon texts are read: an index that no record byte gives,
    // but a caller could, is written as it comes.
    static JsonWriter& Table(JsonWriter& json, const Texts& made, std::int32_t index,
                             std::string (*text)(std::int32_t)) {
        // An index of 300, for example, has no slot and is rendered on the spot; without this test
        // it would read beyond the array.
        if (index < kFirst || index > kLast) return json.Text(text(index));
        return json.Raw(made[index - kFirst]);
    }

    // These hold finished JSON values, not plain names, so they must go out through Raw; Text
    // would encode them a second time.
    std::array<std::string, kCharacterCount> names_;
    Texts loaders_, weapons_;
};

}  // namespace

std::string RecordJson(std::string_view file, const RecordImage& image) {
    const TableTextsJson& tables = TableTextsJson::Get();
    std::string out;
    // A starting capacity to spare repeated growth, not a limit: a longer record still fits.
    out.reserve(16384);
    JsonWriter json(out);
    json.Open('{').FileName("file", file);
    json.Key("operation").Text(OperationName(image));
    const std::optional<std::int32_t> turn = ShownTurn(image);
    // The stage is derived from the same optional as the turn, so the two cannot disagree: a turn
    // means "battle", none means "formation".
    json.Key("stage").Utf8(turn ? "battle" : "formation");
    json.Key("turn").Optional(turn);
    json.Key("comment").Text(RecordComment(image));
    json.Key("characters").Open('[');
    const auto sheets = DecodeCharacterSheets(image);
    for (int c = 0; c < kCharacterCount; ++c) {
        const CharacterSheet& sheet = sheets[c];
        tables.Name(json.Open('{').Key("name"), c);
        json.Key("abilities").Abilities(sheet.abilities);
        json.Key("loader").Open('{').Key("index").Number(sheet.loader);
        tables.Loader(json.Key("name"), sheet.loader).Close('}');
        json.Key("weapons").Open('[');
        for (const WeaponSlot& slot : sheet.weapons) {
            json.Open('{').Key("index").Number(slot.index).Key("count").Number(slot.count);
            tables.Weapon(json.Key("name"), slot.index).Close('}');
        }
        json.Close(']').Close('}');
    }
    json.Close(']');
    json.Key("stock").Open('{');
    for (const StockGroup& group : kStockGroups) {
        json.Key(group.key).Open('[');
        for (const StockItem& item : group.items) {
            // Labels are UTF-8 already, so they go through Utf8 and not through Text, which takes
            // Shift-JIS bytes.
            json.Open('{').Key("name").Utf8(Trimmed(item.label));
            json.Key("count").Number(StockCounter(image, item.offset)).Close('}');
        }
        json.Close(']');
    }
    json.Close('}').Close('}');
    // The line end goes straight into the string once the outermost bracket is closed, so that it
    // ends the line and stays outside the JSON value.
    out += '\n';
    return out;
}

// --- CSV -----------------------------------------------------------------------------------

std::string CharacterName(int character) { return Cp932ToUtf8(Trimmed(RosterNames[character])); }

// The columns must keep the order in which RecordCsv appends its fields; a column added in one
// place needs its partner in the other.
std::string CsvHeader() {
    std::string header = "\xEF\xBB\xBF";  // UTF-8 byte-order mark, for spreadsheet programs
    // The last argument marks the first field of a row; the fields after it leave it out.
    AppendField(header, "file", true);
    for (const char* field : {"operation", "turn", "character"}) AppendField(header, field);
    AppendAbilityHeadings(header);
    AppendField(header, "LD");
    for (int slot = 1; slot <= kWeaponSlotCount; ++slot) {
        AppendField(header, "WP" + std::to_string(slot));
        AppendField(header, "WP" + std::to_string(slot) + " count");
    }
    header += "\r\n";
    return header;
}

// Texts that come from the record or the caller go through AppendText, which also guards a file
// name that a spreadsheet would take for a formula. The turn is made here, so plain AppendField is
// enough for it. The file, operation and turn repeat in each row, so that a row can be sorted or
// filtered on its own.
std::string RecordCsv(std::string_view file, const RecordImage& image) {
    const std::string operation = Cp932ToUtf8(OperationName(image));
    // "編成" at the formation stage, else the turn as the view counts it.
    const std::optional<std::int32_t> shownTurn = ShownTurn(image);
    const std::string turn = shownTurn ? std::to_string(*shownTurn) : "\xE7\xB7\xA8\xE6\x88\x90";
    std::string rows;
    const auto sheets = DecodeCharacterSheets(image);
    for (int c = 0; c < kCharacterCount; ++c) {
        const CharacterSheet& sheet = sheets[c];
        AppendText(rows, file, true);
        AppendText(rows, operation);
        AppendField(rows, turn);  // a number, or 編成
        AppendText(rows, CharacterName(c));
        AppendAbilities(rows, sheet.abilities);
        AppendText(rows, Cp932ToUtf8(Trimmed(LoaderText(sheet.loader))));
        for (const WeaponSlot& slot : sheet.weapons) {
            AppendText(rows, Cp932ToUtf8(Trimmed(WeaponText(slot.index))));
            AppendNumber(rows, slot.count);
        }
        rows += "\r\n";
    }
    return rows;
}

// --- Differences ---------------------------------------------------------------------------

namespace {

using Kind = RecordChange::Kind;

// Stock changes carry the counter's offset in the record, not a position in a list, so the name is
// found by searching the groups. An offset that no item has gives an empty name.
std::string StockName(int offset) {
    for (const StockGroup& group : kStockGroups) {
        for (const StockItem& item : group.items) {
            if (item.offset == offset) return std::string(Trimmed(item.label));
        }
    }
    return {};
}

std::string Weapon(const std::string& text, std::int32_t count) {
    return Cp932ToUtf8(Trimmed(text)) + " x" + std::to_string(count);
}

// Which fields of the change count depends on its kind: numbers reads the old and new values,
// texts the strings it is handed. A level going from 3 to 5 reads "level: 3 -> 5" with the
// difference of 2 in brackets, after the character and ability names. No line end is added here;
// DiffText does that.
std::string ChangeLine(const RecordChange& change) {
    const auto numbers = [&](std::string_view what) {
        return std::string(what) + ": " + std::to_string(change.oldValue) + " -> " +
               std::to_string(change.newValue) + " (" +
               SignedNumber(change.newValue - change.oldValue) + ")";
    };
    const auto texts = [&](std::string_view what, const std::string& older,
                           const std::string& newer) {
        return std::string(what) + ": " + older + " -> " + newer;
    };
    // A negative character means that the change belongs to no character, so the line starts
    // without a name.
    const std::string who = change.character >= 0 ? CharacterName(change.character) + " " : "";
    switch (change.kind) {
        case Kind::kOperation:
            return texts("operation", Cp932ToUtf8(change.oldText), Cp932ToUtf8(change.newText));
        case Kind::kTurn:
            return texts("turn", Cp932ToUtf8(change.oldText), Cp932ToUtf8(change.newText));
        case Kind::kComment:
            return texts("comment", Cp932ToUtf8(change.oldText), Cp932ToUtf8(change.newText));
        case Kind::kLevel:
            return who + numbers(std::string(kAbilityNames[change.slot]) + " level");
        case Kind::kPoints:
            return who + numbers(std::string(kAbilityNames[change.slot]) + " points");
        case Kind::kLoader:
            return who + texts("LD", Cp932ToUtf8(change.oldText), Cp932ToUtf8(change.newText));
        case Kind::kWeapon:
            // Slots count from 0 in the change and from 1 in the output, so slot 0 becomes WP1,
            // the same name as in the CSV header.
            return who + texts("WP" + std::to_string(change.slot + 1),
                               Weapon(change.oldText, change.oldCount),
                               Weapon(change.newText, change.newCount));
        case Kind::kStock:
            return numbers("stock " + StockName(change.slot));
    }
    // Reached only by a value outside the listed kinds. With no default label above, compilers can
    // warn when a newly added kind is not handled.
    return {};
}

// These words are part of the JSON format that scripts read, so changing one changes the output
// for them.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::kOperation:
            return "operation";
        case Kind::kTurn:
            return "turn";
        case Kind::kComment:
            return "comment";
        case Kind::kLevel:
            return "level";
        case Kind::kPoints:
            return "points";
        case Kind::kLoader:
            return "loader";
        case Kind::kWeapon:
            return "weapon";
        case Kind::kStock:
            return "stock";
    }
    return "";
}

// Writes one element of the "changes" array. The kind comes first and tells a reader which members
// follow; "old" and "new" are plain values for some kinds and objects for loaders and weapons.
void ChangeJson(JsonWriter& json, const RecordChange& change) {
    json.Open('{').Key("kind").Utf8(KindName(change.kind));
    if (change.character >= 0) {
        json.Key("character").Open('{').Key("index").Number(change.character);
        json.Key("name").Text(RosterNames[change.character]).Close('}');
    }
    switch (change.kind) {
        case Kind::kOperation:
        case Kind::kTurn:
        case Kind::kComment:
            json.Key("old").Text(change.oldText).Key("new").Text(change.newText);
            break;
        case Kind::kLevel:
            json.Key("ability").Utf8(kAbilityNames[change.slot]);
            // No difference is written for levels, although the text form gives one.
            json.Key("old").Level(change.oldValue).Key("new").Level(change.newValue);
            break;
        case Kind::kPoints:
        case Kind::kStock:
            // Points and stock share their numbers and differ in what names them: an ability for
            // the one, an item for the other.
            if (change.kind == Kind::kPoints) json.Key("ability").Utf8(kAbilityNames[change.slot]);
            if (change.kind == Kind::kStock) json.Key("item").String(StockName(change.slot));
            json.Key("old").Number(change.oldValue).Key("new").Number(change.newValue);
            json.Key("difference").Number(change.newValue - change.oldValue);
            break;
        case Kind::kLoader:
            json.Key("old").Open('{').Key("index").Number(change.oldValue);
            json.Key("name").Text(change.oldText).Close('}');
            json.Key("new").Open('{').Key("index").Number(change.newValue);
            json.Key("name").Text(change.newText).Close('}');
            break;
        case Kind::kWeapon:
            json.Key("slot").Number(change.slot + 1);
            json.Key("old").Open('{').Key("index").Number(change.oldValue);
            json.Key("count").Number(change.oldCount).Key("name").Text(change.oldText).Close('}');
            json.Key("new").Open('{').Key("index").Number(change.newValue);
            json.Key("count").Number(change.newCount).Key("name").Text(change.newText).Close('}');
            break;
    }
    json.Close('}');
}

}  // namespace

// --- The history's versions ------------------------------------------------------------------

std::string UtcTime(std::int64_t milliseconds) {
    // The civil date of a day count (Howard Hinnant's days_from_civil, inverted).
    // Divisions rounded down, without passing the range of the type at either end.
    std::int64_t ms = milliseconds % 1000, seconds = milliseconds / 1000;
    // Division in C++ rounds toward zero, so times before 1970 leave a negative remainder. For -1
    // ms, this step gives 999 ms and second -1; the next one turns that into second 86399 of day
    // -1, which is 1969-12-31T23:59:59.999Z.
    if (ms < 0) ms += 1000, --seconds;
    std::int64_t daySeconds = seconds % 86400, days = seconds / 86400;
    if (daySeconds < 0) daySeconds += 86400, --days;
    // Days are now counted from 1 March of year 0. With years starting in March, the leap day is
    // the last day of its year and shifts no other month.
    const std::int64_t z = days + 719468;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Subtracting 146096
    // first makes the division round down for negative day counts too.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, so January is 10 and February 11. Day 0 of 1970 has z =
    // 719468, era 4, yearOfEra 369 and dayOfYear 306, which gives mp 10 and day 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next civil
    // year: 369 + 4 * 400 + 1 = 1970.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[80];
    // The widths are minimums, so a year beyond four digits is written in full. Even the ends of
    // the 64-bit range need a year of nine digits and a sign, well within the buffer.
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(daySeconds / 3600),
                  static_cast<long long>(daySeconds / 60 % 60),
                  static_cast<long long>(daySeconds % 60), static_cast<long long>(ms));
    return text;
}

std::string VersionText(const VersionLine& version) {
    return std::to_string(version.number) + '\t' + UtcTime(version.firstSeen) + '\t' +
           Cp932ToUtf8(version.turnOrFormation) + '\t' + Cp932ToUtf8(version.operationName) + '\t' +
           std::to_string(version.size) + " bytes\n";
}

std::string VersionJson(const VersionLine& version) {
    std::string out;
    JsonWriter json(out);
    json.Open('{').Key("version").Number(version.number);
    json.Key("firstSeen").Utf8(UtcTime(version.firstSeen));
    json.Key("turn").Text(version.turnOrFormation).Key("operation").Text(version.operationName);
    // Raw puts the digits in without quotes, so the 64-bit size stays a JSON number.
    json.Key("size").Raw(std::to_string(version.size)).Close('}');
    out += '\n';
    return out;
}

// The byte-order mark belongs at the start of the output, so this is written once, before any row;
// VersionCsv adds no mark and must keep to this column order.
std::string VersionCsvHeader() {
    std::string header = "\xEF\xBB\xBF";
    AppendField(header, "version", true);
    for (const char* field : {"first seen", "turn", "operation", "size"})
        AppendField(header, field);
    header += "\r\n";
    return header;
}

std::string VersionCsv(const VersionLine& version) {
    std::string row;
    AppendField(row, std::to_string(version.number), true);
    AppendField(row, UtcTime(version.firstSeen));
    AppendText(row, Cp932ToUtf8(version.turnOrFormation));
    AppendText(row, Cp932ToUtf8(version.operationName));
    AppendField(row, std::to_string(version.size));
    row += "\r\n";
    return row;
}

// Keeps the order of the changes; an empty list gives an empty string.
std::string DiffText(const std::vector<RecordChange>& changes) {
    std::string text;
    for (const RecordChange& change : changes) text += ChangeLine(change) + '\n';
    return text;
}

// Two equal records still give a complete object, with "same" true and "changes" an empty array.
std::string DiffJson(std::string_view older, std::string_view newer,
                     const std::vector<RecordChange>& changes) {
    std::string out;
    JsonWriter json(out);
    json.Open('{').FileName("old", older).FileName("new", newer);
    json.Key("same").Bool(changes.empty());
    json.Key("changes").Open('[');
    for (const RecordChange& change : changes) ChangeJson(json, change);
    json.Close(']').Close('}');
    out += '\n';
    return out;
}

}  // namespace pomu
