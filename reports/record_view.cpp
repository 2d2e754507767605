/*
 * Turns a record image into the Shift-JIS texts of the view, and reads a turn or formation text
 * back into the number it shows. BuildRecordView fills the three boxes, then the title row, then a
 * row per character from the sheets decoded in one go. TurnOrFormation and TurnOfText share the
 * same two constants, so what one writes the other recognises. TurnOfUtf8Text runs the same parser
 * on the UTF-8 sources of the translatable words.
 */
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

namespace {

// What a turn or formation text says, given its two fixed parts in the text's encoding.
std::optional<std::optional<int>> TurnOf(std::string_view text, std::string_view formation,
                                         std::string_view turnSuffix) {
    // The outer optional says whether the text was recognised, the inner one whether it holds a
    // turn. in_place makes an outer value around an empty inner one; a plain nullopt here would
    // mean an unknown text.
    if (text == formation) return std::optional<std::optional<int>>(std::in_place);
    if (!text.ends_with(turnSuffix)) return std::nullopt;
    const std::string_view number = text.substr(0, text.size() - turnSuffix.size());
    int turn = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), turn);
    // The digits must fill all that precedes the suffix: "12" gives 12, while "12a", an empty
    // number or one too large for int gives nothing.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        return std::nullopt;
    }
    return std::optional<int>(turn);
}

}  // namespace

std::optional<std::optional<int>> TurnOfText(std::string_view turnOrFormation) {
    return TurnOf(turnOrFormation, kFormation, kTurnSuffix);
}

std::optional<std::optional<int>> TurnOfUtf8Text(std::string_view turnOrFormation) {
    constexpr std::string_view kFill = "%1";
    static_assert(kTurnWords.source.starts_with(kFill));
    return TurnOf(turnOrFormation, kFormationWords.source, kTurnWords.source.substr(kFill.size()));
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
