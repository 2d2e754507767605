#include "character_lines.h"

#include <cstdio>

#include "tables.h"

namespace pomu {

namespace {

// printf-style formatting appended to a string; fields widen when a number needs more room.
template <typename... Args>
void AppendFormatted(std::string& out, const char* format, Args... args) {
    char buffer[96];
    const int length = std::snprintf(buffer, sizeof buffer, format, args...);
    if (length > 0) out.append(buffer, static_cast<std::size_t>(length));
}

// The format of each ability group; AP has narrower points and cap, SCT ends the line.
constexpr const char* kAbilityFormats[kAbilityCount] = {
    "%2d %2d/%2d  ",    // AP
    "%2d %3d/%3d  ",    // AG
    "%2d %3d/%3d  ",    // AA
    "%2i %3d/%3d  ",    // CC
    "%2d %3d/%3d  ",    // DEF
    "%2d %3d/%3d\n",    // SCT
};

void AppendWeapon(std::string& out, const WeaponSlot& slot, bool last) {
    if (slot.index == kEmptyWeaponSlot) {
        out += WeaponText(slot.index);
        out += last ? "   \n" : "       ";
        return;
    }
    out += WeaponText(slot.index);
    AppendFormatted(out, last ? " %2d\n" : " %2d    ", slot.count);
}

}  // namespace

void WriteCharacterLines(const CharacterSheet& sheet, std::string& ability, std::string& equipment) {
    for (int a = 0; a < kAbilityCount; ++a) {
        const Ability& value = sheet.abilities[a];
        AppendFormatted(ability, kAbilityFormats[a], value.level, value.points, value.cap);
    }
    equipment += LoaderText(sheet.loader);
    equipment += "  ";
    for (std::size_t slot = 0; slot < sheet.weapons.size(); ++slot) {
        AppendWeapon(equipment, sheet.weapons[slot], slot + 1 == sheet.weapons.size());
    }
}

}  // namespace pomu
