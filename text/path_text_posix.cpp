/*
 * Turns a path's bytes into UTF-16 one UTF-8 sequence at a time, and UTF-16 back into bytes. A
 * byte that DecodeUtf8 refuses travels as a single unit 0xDC80..0xDCFF, which decoding yields only
 * as the second half of a pair, so the way back can tell the two apart. For display, one bad byte
 * sends the whole name through DecodeCp932 instead, and PathFromText does not undo that text.
 */
#include "text/cp932.h"
#include "text/path_text.h"
#include "text/utf8.h"

namespace pomu {

namespace {

constexpr char16_t kEscapedByte = 0xDC00;  // + the byte, 0x80..0xFF

// Where char is signed, 0x83 would count as -125, and adding it to kEscapedByte would give 0xDB83
// instead of 0xDC83.
unsigned char Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

void AppendUtf16(std::u16string& text, char32_t codePoint) {
    if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200, give
    // 0xDE00.
    codePoint -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

void AppendUtf8(std::string& bytes, char32_t codePoint) {
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+5317 becomes E5 8C 97: the top four bits, then two groups of six.
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::u16string PathText(const std::filesystem::path& path) {
    const std::string_view bytes = path.native();
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const DecodedUtf8 one = DecodeUtf8(bytes, at); one.length > 0) {
            AppendUtf16(text, one.codePoint);
            at += one.length;
        } else {
            // Only one byte is escaped, so decoding starts afresh at the next: 83 41 becomes
            // U+DC83 and "A".
            text += static_cast<char16_t>(kEscapedByte + Byte(bytes, at));
            ++at;
        }
    }
    return text;
}

std::filesystem::path PathFromText(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k];
        if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF) {
            bytes += static_cast<char>(unit - kEscapedByte);
        } else if (unit >= 0xD800 && unit < 0xDC00 && k + 1 < text.size() &&
                   text[k + 1] >= 0xDC00 && text[k + 1] < 0xE000) {
            AppendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[k + 1] - 0xDC00));
            // The low half must be skipped: U+1F480 is D83D DC80, and its second unit would
            // otherwise be taken for the escaped byte 0x80.
            ++k;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            AppendUtf8(bytes, 0xFFFD);  // a lone surrogate that stands for no byte
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return std::filesystem::path(std::move(bytes));
}

std::u16string ShownNameText(const std::filesystem::path& name) {
    const std::string_view bytes = name.native();
    if (IsUtf8(bytes)) return PathText(name);
    std::u16string text;
    DecodeCp932(bytes, [&text](char16_t unit) { text += unit; });
    return text;
}

}  // namespace pomu
