#pragma once

// Makes save records in memory: a zero-filled record whose fields are set by offset, written to
// a file when one is needed. The one place outside the record model that knows where a record's
// fields lie; used by the tests, the sample generator, the benchmarks and the fuzz seeds alike.

#include <filesystem>
#include <string>
#include <string_view>

#include "record/record_image.h"

namespace pomu {

class RecordBuilder {
  public:
    explicit RecordBuilder(std::size_t size = kRecordSize) : bytes_(size, '\0') {}

    RecordBuilder& Byte(std::size_t offset, int value);
    RecordBuilder& Text(std::size_t offset, std::string_view text);
    RecordBuilder& OperationName(std::string_view text) { return Text(kOperationNameOffset, text); }
    RecordBuilder& Comment(std::string_view text) { return Text(kCommentOffset, text); }
    RecordBuilder& Formation();
    RecordBuilder& Battle(int turnCounter);

    // Level bytes +0..+3 of a character's level block (AP; AA and AG; DEF and CC; SCT).
    RecordBuilder& Levels(int character, int ap, int agAa, int ccDef, int sct);
    RecordBuilder& Points(int character, int ap, int ag, int aa, int cc, int def, int sct);
    // The loader and weapon slot (1..4) of a character's equipment block.
    RecordBuilder& Loader(int character, int index);
    RecordBuilder& Weapon(int character, int slot, int index, int count);
    // Every character without loader and weapons, as in a fresh roster.
    RecordBuilder& EmptyEquipment();
    // A stock counter, by its offset (8924..8999).
    RecordBuilder& Stock(int offset, int count) {
        return Byte(static_cast<std::size_t>(offset), count);
    }

    const std::string& Bytes() const { return bytes_; }
    RecordImage Image() const { return ImageFromBytes(bytes_); }
    // False when the file could not be written whole.
    bool WriteTo(const std::filesystem::path& path) const;

  private:
    std::string bytes_;
};

}  // namespace pomu
