#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "l10n/translatable.h"
#include "record/character_sheet.h"
#include "record/record_image.h"
#include "record/tables.h"

namespace pomu {

// The grid's columns: the name, the abilities in AbilityIndex order, the loader, the weapon slots.
inline constexpr int kNameColumn = 0;
inline constexpr int kFirstAbilityColumn = kNameColumn + 1;
inline constexpr int kLoaderColumn = kFirstAbilityColumn + kAbilityCount;
inline constexpr int kFirstWeaponColumn = kLoaderColumn + 1;
inline constexpr int kGridColumns = kFirstWeaponColumn + kWeaponSlotCount;

// The grid's rows: the titles, then a row per character in roster order.
inline constexpr int kTitleRow = 0;
inline constexpr int kGridRows = kTitleRow + 1 + kCharacterCount;
constexpr int RowOfCharacter(int character) { return kTitleRow + 1 + character; }

// The grid's column titles, row 0.
inline constexpr std::array<std::string_view, kGridColumns> kTitles = {
    "NAME", "AP", "AG", "AA", "CC", "DEF", "SCT", "LD", "WP1", "WP2", "WP3", "WP4",
};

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

// What a text that TurnOrFormation made says: the turn shown, or none at the formation stage;
// nothing when the text is not one of TurnOrFormation's (the window then shows it as it is).
std::optional<std::optional<int>> TurnOfText(std::string_view turnOrFormation);

// The turn or formation box as the window shows it in the user's language: kFormationWords, or
// kTurnWords with the turn for %1 (in Japanese, TurnOrFormation's own texts).
inline constexpr l10n::Text kFormationWords = POMU_TR("view", " 編成");
inline constexpr l10n::Text kTurnWords = POMU_TR("view", "%1　ターン");

// TurnOfText for such a text decoded to UTF-8 (the page keeps it so): the same texts as
// kFormationWords' and kTurnWords' sources.
std::optional<std::optional<int>> TurnOfUtf8Text(std::string_view turnOrFormation);

}  // namespace pomu
