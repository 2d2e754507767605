#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "record/record_image.h"
#include "record/tables.h"
#include "reports/line_end.h"

namespace pomu {

namespace number_fields {

// The numbers of a report are the values of record bytes (-1 where the file ended) and the
// ability caps made of them (80 + 20 * level for a nibble's levels up to 15), in fields of up to
// 3 columns, several hundred of them per record: each such field is made once, here.
inline constexpr int kFirst = kPastEnd;
inline constexpr int kLast = CapOfLevel(15);

struct Field {
    char text[4];
    std::uint8_t size;
};
using Fields = std::array<Field, kLast - kFirst + 1>;

// printf's "%<width>d" of each value.
constexpr Fields OfWidth(int width) {
    Fields fields{};
    for (int value = kFirst; value <= kLast; ++value) {
        char reversed[4] = {};
        int length = 0;
        for (int rest = value < 0 ? -value : value; rest > 0 || length == 0; rest /= 10) {
            reversed[length++] = static_cast<char>('0' + rest % 10);
        }
        if (value < 0) reversed[length++] = '-';
        Field& field = fields[value - kFirst];
        while (field.size + length < width) field.text[field.size++] = ' ';
        while (length > 0) field.text[field.size++] = reversed[--length];
    }
    return fields;
}

inline constexpr std::array<Fields, 4> kByWidth = {OfWidth(0), OfWidth(1), OfWidth(2), OfWidth(3)};

}  // namespace number_fields

// Gathers a report's many short fields in a buffer on the stack and appends them to the report
// in one piece. Appending them to the string one by one, or copying each with a call to
// memcpy, cost more than a report run's file operations; longer texts are passed on whole.
class LineWriter {
  public:
    explicit LineWriter(std::string& out, LineEnd lineEnd = LineEnd::kLf)
        : out_(out), crLf_(lineEnd == LineEnd::kCrLf) {}
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter() { Flush(); }

    LineWriter& operator<<(std::string_view text) {
        if (text.size() > kShort) {
            Flush();
            out_ += text;
            return *this;
        }
        if (Room() < kShort) Flush();
        CopyShort(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }

    LineWriter& operator<<(char c) {
        if (Room() == 0) Flush();
        *end_++ = c;
        return *this;
    }

    // The end of a line, as the writer was made for (a "\n" inside a text passes unchanged).
    LineWriter& EndLine() {
        if (Room() < 2) Flush();
        if (crLf_) *end_++ = '\r';
        *end_++ = '\n';
        return *this;
    }

    // printf's "%<width>d": the decimal number right-aligned in at least `width` columns,
    // padded with spaces on the left; a wider number widens its field.
    LineWriter& Number(std::int32_t value, int width = 0) {
        using namespace number_fields;
        if (value >= kFirst && value <= kLast && width >= 0 &&
            width < static_cast<int>(kByWidth.size())) {
            if (Room() < sizeof(Field::text)) Flush();
            const Field& field = kByWidth[width][value - kFirst];
            std::memcpy(end_, field.text, sizeof field.text);
            end_ += field.size;
            return *this;
        }
        char digits[11];
        const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (auto pad = width - (end - digits); pad > 0; --pad) *this << ' ';
        return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }

    void Flush() {
        out_.append(bytes_, end_);
        end_ = bytes_;
    }

  private:
    static constexpr std::size_t kShort = 16;

    // Up to 16 bytes in a few moves of fixed size, as memcpy does inside: two moves of one
    // size, overlapping where they meet, cover every length from that size to twice it.
    static void CopyShort(char* to, const char* from, std::size_t size) {
        if (size >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size > 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

    std::size_t Room() const { return static_cast<std::size_t>(bytes_ + sizeof bytes_ - end_); }

    std::string& out_;
    bool crLf_;
    char bytes_[256];
    char* end_ = bytes_;
};

}  // namespace pomu
