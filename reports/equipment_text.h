#pragma once

#include <cstdint>
#include <string>

#include "reports/line_writer.h"

namespace pomu {

// The text shown for a loader index: "----" for 255, the table entry for 0..14, and for any
// other index '?' and the decimal index, space-filled and cut to 4 bytes ("?200", "?-1 ").
std::string LoaderText(std::int32_t index);
void WriteLoaderText(LineWriter& out, std::int32_t index);

// The text shown for a weapon index: "-------" for 255, the table entry for 0..58 (empty for
// 57 and 58), and for any other index '?' and the decimal index, space-filled to 7 bytes.
std::string WeaponText(std::int32_t index);
void WriteWeaponText(LineWriter& out, std::int32_t index);

}  // namespace pomu
