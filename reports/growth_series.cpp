/*
 * Decodes one record image and keeps just each character's abilities, at the same roster index, as
 * one chart step.
 */
#include "reports/growth_series.h"

namespace pomu {

GrowthStep GrowthOf(const RecordImage& image) {
    const auto sheets = DecodeCharacterSheets(image);
    GrowthStep step;
    for (int character = 0; character < kCharacterCount; ++character) {
        step[character] = sheets[character].abilities;
    }
    return step;
}

}  // namespace pomu
