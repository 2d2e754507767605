/*
 * Turns a record's fields into writes to one buffer, which starts zero-filled, so a field never
 * set reads as 0 and the last write to an offset wins. The setters end in Byte or Text, whose at()
 * throws std::out_of_range past the record's size. Each returns the builder, so calls chain.
 */
#include "support/record_builder.h"

#include <fstream>

#include "record/character_sheet.h"
#include "record/tables.h"

namespace pomu {

RecordBuilder& RecordBuilder::Byte(std::size_t offset, int value) {
    // Keeps the low 8 bits: 200 is stored as 0xC8, 256 as 0.
    bytes_.at(offset) = static_cast<char>(value);
    return *this;
}

RecordBuilder& RecordBuilder::Text(std::size_t offset, std::string_view text) {
    // Writes no terminator and knows no field width: a longer text runs on into the bytes behind
    // the field.
    for (std::size_t k = 0; k < text.size(); ++k) bytes_.at(offset + k) = text[k];
    return *this;
}

RecordBuilder& RecordBuilder::Formation() { return Byte(kPhaseFlagOffset, 0); }

RecordBuilder& RecordBuilder::Battle(int turnCounter) {
    return Byte(kPhaseFlagOffset, 1).Byte(kTurnCounterOffset, turnCounter);
}

RecordBuilder& RecordBuilder::Levels(int character, int ap, int agAa, int ccDef, int sct) {
    const std::size_t base = LevelBase.at(character);
    return Byte(base, ap).Byte(base + 1, agAa).Byte(base + 2, ccDef).Byte(base + 3, sct);
}

RecordBuilder& RecordBuilder::Points(int character, int ap, int ag, int aa, int cc, int def,
                                     int sct) {
    const std::size_t base = PointsBase.at(character);
    int k = 0;
    for (const int points : {ap, ag, aa, cc, def, sct}) Byte(base + k++, points);
    return *this;
}

RecordBuilder& RecordBuilder::Loader(int character, int index) {
    return Byte(LoaderOffset(EquipBase.at(character)), index);
}

RecordBuilder& RecordBuilder::Weapon(int character, int slot, int index, int count) {
    const int base = EquipBase.at(character);
    // Slots count from 1 here but from 0 in the offset functions: slot 4 becomes 3.
    return Byte(WeaponIndexOffset(base, slot - 1), index)
        .Byte(WeaponCountOffset(base, slot - 1), count);
}

RecordBuilder& RecordBuilder::EmptyEquipment() {
    for (int c = 0; c < kCharacterCount; ++c) {
        Loader(c, kNoLoader);
        for (int slot = 1; slot <= 4; ++slot) Weapon(c, slot, kEmptyWeaponSlot, 0);
    }
    return *this;
}

bool RecordBuilder::WriteTo(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    // Closed before the check, as buffered bytes may fail only when flushed.
    out.close();
    return !out.fail();
}

}  // namespace pomu
