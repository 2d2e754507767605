#include "record/character_sheet.h"

#include "record/tables.h"

namespace pomu {

namespace {

constexpr std::int32_t kAbsentCap = 70;
constexpr std::int32_t kNibbleAbsent = 15;

// AG and CC: a nibble of 15 means the ability is absent.
Ability OptionalNibbleAbility(std::int32_t nibble, std::int32_t points) {
    if (nibble == kNibbleAbsent) return {kAbsentLevel, points, kAbsentCap};
    return {nibble, points, CapOfLevel(nibble)};
}

// AA, DEF and SCT are never absent.
Ability NibbleAbility(std::int32_t nibble, std::int32_t points) {
    return {nibble, points, CapOfLevel(nibble)};
}

// One character, from the offsets of its level, points and equipment blocks.
CharacterSheet DecodeSheet(const RecordImage& image, int level, int points, int equip) {
    CharacterSheet sheet{};
    // AP takes the whole byte as its level and its cap; 15 and 255 mean absent.
    const std::int32_t ap = image[level];
    sheet.abilities[kAP] = (ap == 255 || ap == 15)
                               ? Ability{kAbsentLevel, image[points], kAbsentCap}
                               : Ability{ap, image[points], ap};
    sheet.abilities[kAG] = OptionalNibbleAbility(LowNibble(image[level + 1]), image[points + 1]);
    sheet.abilities[kAA] = NibbleAbility(HighNibble(image[level + 1]), image[points + 2]);
    sheet.abilities[kCC] = OptionalNibbleAbility(LowNibble(image[level + 2]), image[points + 3]);
    sheet.abilities[kDEF] = NibbleAbility(HighNibble(image[level + 2]), image[points + 4]);
    sheet.abilities[kSCT] = NibbleAbility(LowNibble(image[level + 3]), image[points + 5]);

    sheet.loader = image[LoaderOffset(equip)];
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
        sheet.weapons[slot] = {image[WeaponIndexOffset(equip, slot)],
                               image[WeaponCountOffset(equip, slot)]};
    }
    return sheet;
}

}  // namespace

std::array<CharacterSheet, kCharacterCount> DecodeCharacterSheets(const RecordImage& image) {
    std::array<CharacterSheet, kCharacterCount> sheets;
    for (int c = 0; c < kCharacterCount; ++c) {
        sheets[c] = DecodeSheet(image, LevelBase[c], PointsBase[c], EquipBase[c]);
    }
    return sheets;
}

}  // namespace pomu
