#pragma once

#include <cstdint>

namespace pomu::cp932 {

inline constexpr int kLeadCount = 60;    // 0x81..0x9F and 0xE0..0xFC
inline constexpr int kTrailCount = 189;  // 0x40..0xFC

extern const std::uint16_t kDoubleByte[kLeadCount][kTrailCount];

}  // namespace pomu::cp932
