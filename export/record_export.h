#pragma once

// Records and their differences as data for scripts and spreadsheets: JSON Lines, CSV, and the
// text and JSON of --diff. Texts are decoded from Shift-JIS for display (bytes that are not
// valid Shift-JIS become U+FFFD); JSON also gives every text's bytes in hex.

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

// The byte-order mark and the header row of the CSV output.
std::string CsvHeader();
// One row per character of a record, per RFC 4180 (CR LF line ends, quoted where needed).
std::string RecordCsv(std::string_view file, const RecordImage& image);

// What changed, one line each, as readable UTF-8 text.
std::string DiffText(const std::vector<RecordChange>& changes);
// The same as one JSON object (ended by "\n"), described by cli/schema/diff.schema.json.
std::string DiffJson(std::string_view older, std::string_view newer,
                     const std::vector<RecordChange>& changes);

}  // namespace pomu
