#pragma once

#include <array>
#include <string>

#include "record/record_image.h"

namespace pomu {

inline constexpr int kGridColumns = 12;
inline constexpr int kGridRows = 22;

// What the record view shows, as Shift-JIS texts: the three boxes and the 12 x 22 grid
// (titles in row 0, character i in row i + 1). Shared by the window and the command line.
struct RecordViewTexts {
    std::string operationName;
    std::string turnOrFormation;  // " 編成", or the turn plus 1 followed by "　ターン"
    std::string comment;
    std::array<std::array<std::string, kGridColumns>, kGridRows> cells;  // [row][column]
};

RecordViewTexts BuildRecordView(const RecordImage& image);

// The turn or formation text of the view: " 編成", or the turn plus 1 followed by "　ターン".
std::string TurnOrFormation(const RecordImage& image);

}  // namespace pomu
