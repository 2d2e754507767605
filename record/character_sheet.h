#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/record_image.h"
#include "record/tables.h"

namespace pomu {

// The level of an ability the character lacks.
inline constexpr std::int32_t kAbsentLevel = -1;

// One ability as the reports print it: level, points, cap. A level of -1 means the character
// lacks the ability; its cap is then 70.
struct Ability {
    std::int32_t level;
    std::int32_t points;
    std::int32_t cap;
    bool operator==(const Ability&) const = default;
};

struct WeaponSlot {
    std::int32_t index;  // into WeaponNames; 255 = empty slot
    std::int32_t count;
    bool operator==(const WeaponSlot&) const = default;
};

// The abilities in report and grid column order, and their names.
enum AbilityIndex { kAP, kAG, kAA, kCC, kDEF, kSCT, kAbilityCount };
inline constexpr std::array<std::string_view, kAbilityCount> kAbilityNames = {"AP", "AG",  "AA",
                                                                              "CC", "DEF", "SCT"};

inline constexpr int kWeaponSlotCount = 4;

// The 27 decoded values of one character, in the order of the report columns.
struct CharacterSheet {
    std::array<Ability, kAbilityCount> abilities;
    std::int32_t loader;  // into LoaderNames; 255 = no loader
    std::array<WeaponSlot, kWeaponSlotCount> weapons;
    bool operator==(const CharacterSheet&) const = default;
};

// Where a character's equipment lies: the loader at the block's start, then four weapon slots
// of three bytes from +4 (index, count, one byte not read).
constexpr int LoaderOffset(int equipBase) { return equipBase; }
constexpr int WeaponIndexOffset(int equipBase, int slot) { return equipBase + 4 + 3 * slot; }
constexpr int WeaponCountOffset(int equipBase, int slot) {
    return WeaponIndexOffset(equipBase, slot) + 1;
}

// Every character's sheet, in roster order. The tables of where each character's blocks lie
// are walked together, so that no character index from outside reaches them. Values are taken
// as they stand: nothing is range-checked beyond the absent-level rules, and -1 of a short
// record passes through.
std::array<CharacterSheet, kCharacterCount> DecodeCharacterSheets(const RecordImage& image);

}  // namespace pomu
