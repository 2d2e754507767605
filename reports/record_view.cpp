#include "reports/record_view.h"

#include <charconv>
#include <string_view>

#include "record/character_sheet.h"
#include "record/tables.h"
#include "reports/equipment_text.h"

namespace pomu {

namespace {

constexpr std::string_view kFormation = " \x95\xD2\x90\xAC";         // " 編成"
constexpr std::string_view kTurnSuffix = "\x81@\x83^\x81[\x83\x93";  // "　ターン"

}  // namespace

std::string TurnOrFormation(const RecordImage& image) {
    const auto turn = ShownTurn(image);
    if (!turn) return std::string(kFormation);
    return std::to_string(*turn) + std::string(kTurnSuffix);
}

std::optional<std::optional<int>> TurnOfText(std::string_view turnOrFormation) {
    if (turnOrFormation == kFormation) return std::optional<int>();
    if (!turnOrFormation.ends_with(kTurnSuffix)) return std::nullopt;
    const std::string_view number =
        turnOrFormation.substr(0, turnOrFormation.size() - kTurnSuffix.size());
    int turn = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), turn);
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        return std::nullopt;
    }
    return std::optional<int>(turn);
}

RecordViewTexts BuildRecordView(const RecordImage& image) {
    RecordViewTexts view;
    view.operationName = OperationName(image);
    view.turnOrFormation = TurnOrFormation(image);
    view.comment = RecordComment(image);
    for (int column = 0; column < kGridColumns; ++column) {
        view.cells[kTitleRow][column] = kTitles[column];
    }
    const auto sheets = DecodeCharacterSheets(image);
    for (int character = 0; character < kCharacterCount; ++character) {
        auto& row = view.cells[RowOfCharacter(character)];
        const CharacterSheet& sheet = sheets[character];
        row[kNameColumn] = RosterNames[character];
        for (int a = 0; a < kAbilityCount; ++a)
            row[kFirstAbilityColumn + a] = std::to_string(sheet.abilities[a].level);
        row[kLoaderColumn] = LoaderText(sheet.loader);
        for (int slot = 0; slot < kWeaponSlotCount; ++slot)
            row[kFirstWeaponColumn + slot] = WeaponText(sheet.weapons[slot].index);
    }
    return view;
}

}  // namespace pomu
