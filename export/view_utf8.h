#pragma once

#include <string>

#include "reports/record_view.h"

namespace pomu {

// How the texts of a record view are put together in one UTF-8 text.
struct ViewLayout {
    char afterBox;      // after each of the three boxes' texts
    char betweenCells;  // between two cells of a grid row
    char afterRow;      // after each grid row
};

// Lines as the command line prints them: one per box, then one per grid row with its cells
// separated by TAB.
inline constexpr ViewLayout kViewLines{'\n', '\t', '\n'};

// The three boxes' texts and the 12 x 22 cells, decoded from Shift-JIS, in the given layout.
std::string ViewAsUtf8(const RecordViewTexts& view, const ViewLayout& layout);

}  // namespace pomu
