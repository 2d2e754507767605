#pragma once

// Records and their differences as data for scripts and spreadsheets: JSON Lines, CSV, and the
// text and JSON of --diff. Texts are decoded from Shift-JIS for display (bytes that are not
// valid Shift-JIS become U+FFFD); JSON also gives every text's bytes in hex.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_image.h"
#include "reports/record_diff.h"

namespace pomu {

// One record as one line of JSON (ended by "\n"); `file` is the name as given, in UTF-8, with
// its bytes in hex beside it when it is not UTF-8. The format is described by
// cli/schema/record.schema.json.
std::string RecordJson(std::string_view file, const RecordImage& image);

// A character's name (roster order) in UTF-8, without the spaces that fill it to its width.
std::string CharacterName(int character);

// The byte-order mark and the header row of the CSV output.
std::string CsvHeader();
// One row per character of a record, per RFC 4180 (CR LF line ends, quoted where needed).
std::string RecordCsv(std::string_view file, const RecordImage& image);

// One version of a record's history, as pomu-report --history lists them: numbered from 1 for
// the oldest, the time it was first seen (milliseconds since 1970, given as UTC), and its view's
// texts (Shift-JIS bytes).
struct VersionLine {
    int number = 0;
    std::int64_t firstSeen = 0;
    std::string_view turnOrFormation, operationName;
    std::int64_t size = 0;
};
// A time as ISO 8601 in UTC, to the millisecond: 2026-12-18T02:50:27.123Z.
std::string UtcTime(std::int64_t millisecondsSince1970);
// The version as a line of text (fields separated by TAB), of JSON, or of CSV (after
// VersionCsvHeader), each ended by its line end.
std::string VersionText(const VersionLine& version);
std::string VersionJson(const VersionLine& version);
std::string VersionCsvHeader();
std::string VersionCsv(const VersionLine& version);

// What changed, one line each, as readable UTF-8 text.
std::string DiffText(const std::vector<RecordChange>& changes);
// The same as one JSON object (ended by "\n"), described by cli/schema/diff.schema.json.
std::string DiffJson(std::string_view older, std::string_view newer,
                     const std::vector<RecordChange>& changes);

}  // namespace pomu
