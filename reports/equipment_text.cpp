#include "reports/equipment_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "record/tables.h"

namespace pomu {

namespace {

// The width of a table's texts: that of its text for "none", which every entry shares.
constexpr std::size_t kLoaderWidth = LoaderNames[kNoLoaderEntry].size();
constexpr std::size_t kWeaponWidth = WeaponNames[kEmptySlotEntry].size();
static_assert(kLoaderWidth <= kWeaponWidth);

// '?' and the index, space-filled to the weapons' width, of each index a record byte can hold
// (-1 where the file ended): a damaged record may hold dozens, each made once here.
using UnknownText = std::array<char, kWeaponWidth>;
constexpr auto kUnknownTexts = [] {
    using namespace number_fields;
    std::array<UnknownText, kMaxByte - kPastEnd + 1> texts{};
    for (int index = kPastEnd; index <= kMaxByte; ++index) {
        const Field& digits = kByWidth[0][index - kFirst];
        UnknownText& text = texts[index - kPastEnd];
        text.fill(' ');
        text[0] = '?';
        for (std::size_t k = 0; k < digits.size && k + 1 < text.size(); ++k) {
            text[k + 1] = digits.text[k];
        }
    }
    return texts;
}();

// '?' and the decimal index, filled with spaces to `width` bytes and cut to it.
void WriteUnknownIndex(LineWriter& out, std::int32_t index, std::size_t width) {
    if (index >= kPastEnd && index <= kMaxByte) {
        out << std::string_view(kUnknownTexts[index - kPastEnd].data(), width);
        return;
    }
    char text[12] = {'?'};
    const char* const end = std::to_chars(text + 1, std::end(text), index).ptr;
    const std::string_view shown(text, std::min(static_cast<std::size_t>(end - text), width));
    out << shown;
    for (std::size_t filled = shown.size(); filled < width; ++filled) out << ' ';
}

template <void (*Write)(LineWriter&, std::int32_t)>
std::string TextOf(std::int32_t index) {
    std::string text;
    {
        LineWriter out(text);
        Write(out, index);
    }
    return text;
}

}  // namespace

void WriteLoaderText(LineWriter& out, std::int32_t index) {
    if (index == kNoLoader) {
        out << LoaderNames[kNoLoaderEntry];
    } else if (index >= 0 && index < static_cast<std::int32_t>(LoaderNames.size())) {
        out << LoaderNames[index];
    } else {
        WriteUnknownIndex(out, index, kLoaderWidth);
    }
}

void WriteWeaponText(LineWriter& out, std::int32_t index) {
    if (index == kEmptyWeaponSlot) {
        out << WeaponNames[kEmptySlotEntry];
    } else if (index >= 0 && index < static_cast<std::int32_t>(WeaponNames.size())) {
        out << WeaponNames[index];
    } else {
        WriteUnknownIndex(out, index, kWeaponWidth);
    }
}

std::string LoaderText(std::int32_t index) { return TextOf<WriteLoaderText>(index); }
std::string WeaponText(std::int32_t index) { return TextOf<WriteWeaponText>(index); }

}  // namespace pomu
