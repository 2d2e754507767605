#pragma once

#include <string_view>

namespace pomu {

// How a report's lines end: "\n" in the texts the window and the exports show, CR LF in the
// report files, made so from the start rather than converted after.
enum class LineEnd { kLf, kCrLf };

constexpr std::string_view LineEndText(LineEnd lineEnd) {
    return lineEnd == LineEnd::kCrLf ? "\r\n" : "\n";
}

}  // namespace pomu
