#pragma once

// The game's knowledge that a record does not carry: character names, where each character's
// blocks lie in the record, level caps, and the display names of loaders and weapons.
// Texts are single-byte Shift-JIS (half-width katakana 0xA1..0xDF are written as escapes so
// that the encoding of this source file cannot change them) and space-filled to fixed widths.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pomu {

inline constexpr int kCharacterCount = 21;

// clang-format off
// Character display names, each exactly 7 bytes (space-filled).
inline constexpr std::array<std::string_view, kCharacterCount> RosterNames = {
    "\xCD\xDE\xD9\xC5\xB6  ",      // ﾍﾞﾙﾅｶ
    "\xB8\xD5     ",               // ｸﾕ
    "\xCE\xC0\xD9    ",            // ﾎﾀﾙ
    "\xC3\xDE\xA8\xC8\xD7  ",      // ﾃﾞｨﾈﾗ
    "\xDB\xB3\xDD    ",            // ﾛｳﾝ
    "\xC1\xC4\xDE\xD8   ",         // ﾁﾄﾞﾘ
    "\xB7\xC5\xBE    ",            // ｷﾅｾ
    "\xB5\xD9\xC0    ",            // ｵﾙﾀ
    "\xBD\xA9\xD7\xC9   ",         // ｽｩﾗﾉ
    "\xD0\xBD\xDE    ",            // ﾐｽﾞ
    "\xB8\xDE\xDA\xDD\xC3\xDE\xA8",  // ｸﾞﾚﾝﾃﾞｨ
    "\xD5\xD7     ",               // ﾕﾗ
    "\xBB\xD4\xC8    ",            // ｻﾔﾈ
    "\xC0\xDE\xD8\xB6   ",         // ﾀﾞﾘｶ
    "\xC9\xB4\xD0\xB0\xC5  ",      // ﾉｴﾐｰﾅ
    "\xCC\xD6\xB3    ",            // ﾌﾖｳ
    "\xDC\xB6\xDE\xC8   ",         // ﾜｶﾞﾈ
    "\xDB\xC3\xA8    ",            // ﾛﾃｨ
    "\xB1\xBD\xDE    ",            // ｱｽﾞ
    "\xCA\xD9     ",               // ﾊﾙ
    "\xC4\xB7\xC8    ",            // ﾄｷﾈ
};

// Loaders 0..7 and aircraft 8..13; entry 14 is the text shown for "no loader" (index 255).
inline constexpr std::array<std::string_view, 15> LoaderNames = {
    "X3A ", "X3AT", "X3AR", "X3AC", "X32 ", "X32R", "X32C", "M151",
    "C556", "F221", "AC15", "A312", "F220", "A311", "----",
};
inline constexpr std::size_t kNoLoaderEntry = LoaderNames.size() - 1;

// Weapons, 7 characters each; entry 56 is the text shown for an empty slot (index 255).
// Slots 57 and 58 hold empty texts.
inline constexpr std::size_t kEmptySlotEntry = 56;
inline constexpr std::array<std::string_view, 59> WeaponNames = {
    "DSG10  ", "DSG11  ", "ARX1   ", "ARX2   ", "M51    ", "M61    ", "M6A    ", "M6B    ",
    "R20    ", "MC105  ", "MC88   ", "DRu15  ", "DRu25  ", "DRu35  ", "M71    ", "M114   ",
    "SC55   ", "SC55Mk2", "R25    ", "R40    ", "GAM3   ", "AIM9C  ", "AIM4G  ", "AIM4G  ",
    "ARCL50 ", "DRu18  ", "Mk20   ", "Mk50   ", "AIM7B  ", "Mk25   ", "MA3    ", "MA5    ",
    "XMA7   ", "XMA9   ", "MC120  ", "MM30   ", "MM40   ", "MD22   ", "MD23   ", "MR51   ",
    "MS70   ", "MR200  ", "MR400  ", "MM50   ", "AMM25  ", "AMM23  ", "AMM21  ", "AMR55  ",
    "AMM19  ", "AMB25  ", "AMB50  ", "-------", "-------", "-------", "TX48   ", "MA4    ",
    "-------", "",        "",
};

// Record offsets of each character's level, points and equipment blocks.
// The level offsets are unsigned bytes: 47 + 10 * i stays below 256 for all 21 characters.
inline constexpr std::array<std::uint8_t, kCharacterCount> LevelBase = {
    47, 57, 67, 77, 87, 97, 107, 117, 127, 137, 147, 157, 167, 177, 187, 197, 207, 217, 227, 237, 247,
};
inline constexpr std::array<std::int32_t, kCharacterCount> PointsBase = {
    8682, 8690, 8698, 8706, 8714, 8722, 8730, 8738, 8746, 8754, 8762,
    8770, 8778, 8786, 8794, 8802, 8810, 8818, 8826, 8834, 8842,
};
inline constexpr std::array<std::int32_t, kCharacterCount> EquipBase = {
    696,  742,  788,  834,  880,  926,  972,  1018, 1064, 1110, 1156,
    1202, 1248, 1294, 1340, 1386, 1432, 1478, 1524, 1570, 1616,
};

// The cap of ability levels 0..7.
inline constexpr std::array<std::int32_t, 8> LevelCaps = {80, 100, 120, 140, 160, 180, 200, 220};
// clang-format on

inline constexpr std::int32_t kNoLoader = 255;
inline constexpr std::int32_t kEmptyWeaponSlot = 255;

// The cap of a nibble level. Levels 8..15 have no table entry; they follow the table's own
// rule, 80 + 20 * level.
constexpr std::int32_t CapOfLevel(std::int32_t level) {
    return level >= 0 && level < static_cast<std::int32_t>(LevelCaps.size()) ? LevelCaps[level]
                                                                             : 80 + 20 * level;
}

}  // namespace pomu
