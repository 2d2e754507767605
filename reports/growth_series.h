#pragma once

// The numbers behind the growth chart: for each record of a sequence (a step of the chart), each
// character's abilities. The window's chart, the page's and pomu-report --series all take them
// from here, in this order: step, then character in roster order, then ability in AbilityIndex
// order.

#include <array>
#include <optional>

#include "record/character_sheet.h"
#include "record/record_image.h"

namespace pomu {

// One step of the chart: [character][ability].
using GrowthStep = std::array<std::array<Ability, kAbilityCount>, kCharacterCount>;

GrowthStep GrowthOf(const RecordImage& image);

// The level the chart draws: none where the character lacks the ability or the record ended
// before it (a gap in the line).
inline std::optional<int> ChartLevel(const Ability& ability) {
    if (ability.level < 0) return std::nullopt;
    return ability.level;
}

}  // namespace pomu
