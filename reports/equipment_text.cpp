#include "reports/equipment_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "record/tables.h"

namespace pomu {

namespace {

// The width of a table's texts: that of its text for "none", which every entry shares.
constexpr std::size_t kLoaderWidth = LoaderNames[kNoLoaderEntry].size();
constexpr std::size_t kWeaponWidth = WeaponNames[kEmptySlotEntry].size();
static_assert(kLoaderWidth <= kWeaponWidth);

// '?' and the decimal index, filled with spaces to `width` bytes and cut to it.
void WriteUnknownIndex(LineWriter& out, std::int32_t index, std::size_t width) {
    char text[12] = {'?'};
    const char* const end = std::to_chars(text + 1, std::end(text), index).ptr;
    const std::string_view shown(text, std::min(static_cast<std::size_t>(end - text), width));
    out << shown;
    for (std::size_t filled = shown.size(); filled < width; ++filled) out << ' ';
}

// The text of each index a record byte can hold (-1 where the file ended), made at compile
// time as the functions below make it: each character line shows five, and a damaged record's
// are '?' and the number.
struct IndexText {
    char text[kWeaponWidth];
    std::uint8_t size;
    std::string_view View() const { return {text, size}; }
};
using IndexTexts = std::array<IndexText, kMaxByte - kPastEnd + 1>;

template <std::size_t kNames>
constexpr IndexTexts TextsOf(const std::array<std::string_view, kNames>& names, std::int32_t none,
                             std::size_t noneEntry, std::size_t width) {
    IndexTexts texts{};
    for (std::int32_t index = kPastEnd; index <= kMaxByte; ++index) {
        IndexText& text = texts[index - kPastEnd];
        if (index == none || (index >= 0 && index < static_cast<std::int32_t>(kNames))) {
            const std::string_view name = names[index == none ? noneEntry : index];
            for (const char c : name) text.text[text.size++] = c;
            continue;
        }
        using namespace number_fields;
        const Field& digits = kByWidth[0][index - kFirst];
        text.text[text.size++] = '?';
        for (std::size_t k = 0; k < digits.size && text.size < width; ++k) {
            text.text[text.size++] = digits.text[k];
        }
        while (text.size < width) text.text[text.size++] = ' ';
    }
    return texts;
}

constexpr IndexTexts kLoaderTexts = TextsOf(LoaderNames, kNoLoader, kNoLoaderEntry, kLoaderWidth);
constexpr IndexTexts kWeaponTexts =
    TextsOf(WeaponNames, kEmptyWeaponSlot, kEmptySlotEntry, kWeaponWidth);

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
    if (index >= kPastEnd && index <= kMaxByte) {
        out << kLoaderTexts[index - kPastEnd].View();
    } else {
        WriteUnknownIndex(out, index, kLoaderWidth);
    }
}

void WriteWeaponText(LineWriter& out, std::int32_t index) {
    if (index >= kPastEnd && index <= kMaxByte) {
        out << kWeaponTexts[index - kPastEnd].View();
    } else {
        WriteUnknownIndex(out, index, kWeaponWidth);
    }
}

std::string LoaderText(std::int32_t index) { return TextOf<WriteLoaderText>(index); }
std::string WeaponText(std::int32_t index) { return TextOf<WriteWeaponText>(index); }

}  // namespace pomu
