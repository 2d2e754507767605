#include "reports/character_lines.h"

#include <charconv>

#include "record/tables.h"
#include "reports/equipment_text.h"

namespace pomu {

namespace {

// printf's "%<width>d": the decimal number right-aligned in at least `width` columns, padded
// with spaces on the left; a wider number widens its field.
void AppendNumber(std::string& out, std::int32_t value, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int length = static_cast<int>(end - digits);
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(digits, end);
}

// One ability group: the level in 2 columns, a space, points "/" cap in `width` columns each.
// AP's points and cap take 2 columns, the other abilities' 3.
void AppendAbility(std::string& out, const Ability& ability, int width) {
    AppendNumber(out, ability.level, 2);
    out += ' ';
    AppendNumber(out, ability.points, width);
    out += '/';
    AppendNumber(out, ability.cap, width);
}

// A weapon field: the name, a space and the count in 2 columns, or for an empty slot the
// empty-slot text and no count. Fields are separated by four spaces, or end the line.
void AppendWeapon(std::string& out, const WeaponSlot& slot, bool last) {
    out += WeaponText(slot.index);
    if (slot.index == kEmptyWeaponSlot) {
        out += last ? "   \n" : "       ";
        return;
    }
    out += ' ';
    AppendNumber(out, slot.count, 2);
    out += last ? "\n" : "    ";
}

}  // namespace

void WriteCharacterLines(const CharacterSheet& sheet, std::string& ability,
                         std::string& equipment) {
    for (int a = 0; a < kAbilityCount; ++a) {
        AppendAbility(ability, sheet.abilities[a], a == kAP ? 2 : 3);
        ability += a + 1 == kAbilityCount ? "\n" : "  ";
    }
    equipment += LoaderText(sheet.loader);
    equipment += "  ";
    for (std::size_t slot = 0; slot < sheet.weapons.size(); ++slot) {
        AppendWeapon(equipment, sheet.weapons[slot], slot + 1 == sheet.weapons.size());
    }
}

}  // namespace pomu
