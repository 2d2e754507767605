#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pomu {

// The first 9285 bytes of a save record are all the tool ever reads.
inline constexpr int kRecordSize = 9285;

// One value per record byte: 0..255, or -1 where the file ended before that offset.
using RecordImage = std::array<std::int32_t, kRecordSize>;
inline constexpr std::int32_t kPastEnd = -1;
inline constexpr std::int32_t kMaxByte = 255;

// Builds an image from a record's bytes: the first 9285 of them, then -1 where they end.
RecordImage ImageFromBytes(std::string_view bytes);
// The same, into an image that exists already.
void FillImage(RecordImage& image, std::string_view bytes);

// The readings of an image element: the whole value, or one of its two nibbles.
inline std::int32_t ByteValue(const RecordImage& image, int offset) { return image[offset]; }
inline std::int32_t LowNibble(std::int32_t value) { return value & 15; }
inline std::int32_t HighNibble(std::int32_t value) { return (value & 240) >> 4; }

// A text field: the low 8 bits of each element, up to the first zero byte, at most `size` bytes.
std::string TextField(const RecordImage& image, int offset, int size);

// Fixed fields of the record.
inline constexpr int kOperationNameOffset = 4;
inline constexpr int kOperationNameSize = 18;
inline constexpr int kTurnCounterOffset = 28;
inline constexpr int kPhaseFlagOffset = 30;
inline constexpr int kStockFirstOffset = 8924;
inline constexpr int kStockLastOffset = 8999;
inline constexpr int kCommentOffset = 9204;
inline constexpr int kCommentSize = 80;

inline std::string OperationName(const RecordImage& image) {
    return TextField(image, kOperationNameOffset, kOperationNameSize);
}
inline std::string RecordComment(const RecordImage& image) {
    return TextField(image, kCommentOffset, kCommentSize);
}
// The turn counted from 0; shown as the value plus 1.
inline std::int32_t TurnCounter(const RecordImage& image) {
    return ByteValue(image, kTurnCounterOffset);
}
// 0 means the formation stage; anything else (-1 of an empty file included) the battle stage.
inline bool IsFormationStage(const RecordImage& image) {
    return ByteValue(image, kPhaseFlagOffset) == 0;
}
// The turn as the game shows it, the counter plus 1 (0 for an empty file); nothing at the
// formation stage. Every text and export of the stage takes it from here.
inline std::optional<std::int32_t> ShownTurn(const RecordImage& image) {
    if (IsFormationStage(image)) return std::nullopt;
    return TurnCounter(image) + 1;
}
// A stock counter is a plain byte value at its offset (8924..8999).
inline std::int32_t StockCounter(const RecordImage& image, int offset) {
    return ByteValue(image, offset);
}

}  // namespace pomu
