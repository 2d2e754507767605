#include "reports/character_lines.h"

#include "record/tables.h"
#include "reports/equipment_text.h"
#include "reports/line_writer.h"

namespace pomu {

namespace {

// One ability group: the level in 2 columns, a space, points "/" cap in `width` columns each.
// AP's points and cap take 2 columns, the other abilities' 3.
void WriteAbility(LineWriter& line, const Ability& ability, int width) {
    line.Number(ability.level, 2) << ' ';
    line.Number(ability.points, width) << '/';
    line.Number(ability.cap, width);
}

// A weapon field: the name, a space and the count in 2 columns, or for an empty slot the
// empty-slot text and no count. Fields are separated by four spaces, or end the line.
void WriteWeapon(LineWriter& line, const WeaponSlot& slot, bool last) {
    WriteWeaponText(line, slot.index);
    if (slot.index == kEmptyWeaponSlot) {
        line << (last ? "   " : "       ");
    } else {
        line << ' ';
        line.Number(slot.count, 2);
        if (!last) line << "    ";
    }
    if (last) line.EndLine();
}

}  // namespace

void WriteCharacterLines(const CharacterSheet& sheet, LineWriter& ability, LineWriter& equipment) {
    for (int a = 0; a < kAbilityCount; ++a) {
        WriteAbility(ability, sheet.abilities[a], a == kAP ? 2 : 3);
        if (a + 1 < kAbilityCount) ability << "  ";
    }
    ability.EndLine();
    WriteLoaderText(equipment, sheet.loader);
    equipment << "  ";
    for (std::size_t slot = 0; slot < sheet.weapons.size(); ++slot) {
        WriteWeapon(equipment, sheet.weapons[slot], slot + 1 == sheet.weapons.size());
    }
}

}  // namespace pomu
