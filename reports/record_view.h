#pragma once

#include <array>
#include <string>

#include "record/record_image.h"

namespace pomu {

inline constexpr int kGridColumns = 12;
inline constexpr int kGridRows = 22;

// A row of the grid: a cell per column.
using GridRow = std::array<std::string, kGridColumns>;

// What the record view shows, as Shift-JIS texts: the three boxes and the 12 x 22 grid
// (titles in row 0, character i in row i + 1). Shown by the window, printed by the command
// line's --view and shown by the browser page.
struct RecordViewTexts {
    std::string operationName;
    std::string turnOrFormation;  // " 編成", or the turn plus 1 followed by "　ターン"
    std::string comment;
    std::array<GridRow, kGridRows> cells;  // [row][column]
};

RecordViewTexts BuildRecordView(const RecordImage& image);

// The turn or formation text of the view: " 編成", or the turn plus 1 followed by "　ターン".
std::string TurnOrFormation(const RecordImage& image);

}  // namespace pomu
