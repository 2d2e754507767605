#pragma once

// pomu-report --series: the numbers behind the growth chart as text, JSON Lines or CSV, a line
// per step and character (see reports/growth_series.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/growth_series.h"

namespace pomu {

// Where a step comes from: a record as named, or a version of a record's history.
struct GrowthSource {
    int step = 0;                // from 1, in the chart's order
    std::string_view file;       // the record's name as given
    int version = 0;             // the version's number, from 1; 0 for a record
    std::int64_t firstSeen = 0;  // of a version: milliseconds since 1970
};

// The step's lines, one per character in roster order, each ended by its line end: fields
// separated by TAB, each ability as LEVEL/POINTS/CAP (LEVEL "-" when the character lacks it);
// JSON described by cli/schema/series.schema.json; CSV after GrowthCsvHeader.
std::string GrowthText(const GrowthSource& source, const GrowthStep& step);
std::string GrowthJson(const GrowthSource& source, const GrowthStep& step);
std::string GrowthCsvHeader();
std::string GrowthCsv(const GrowthSource& source, const GrowthStep& step);

}  // namespace pomu
