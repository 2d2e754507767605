#include "reports/record_view.h"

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
