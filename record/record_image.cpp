/*
 * Turns a record's raw bytes into a fixed array of integers, -1 marking what the file lacks, and
 * reads text fields back out of it.
 */
#include "record/record_image.h"

#include <algorithm>

namespace pomu {

RecordImage ImageFromBytes(std::string_view bytes) {
    RecordImage image;
    FillImage(image, bytes);
    return image;
}

void FillImage(RecordImage& image, std::string_view bytes) {
    const std::size_t present = std::min<std::size_t>(bytes.size(), kRecordSize);
    for (std::size_t k = 0; k < present; ++k) {
        // Through unsigned char, since a byte of 0xFF sign-extended would be -1, the mark for past
        // the end.
        image[k] = static_cast<unsigned char>(bytes[k]);
    }
    // Also clears what a longer record left in a reused image.
    std::fill(image.begin() + present, image.end(), kPastEnd);
}

// The field must lie wholly inside the image: offset + size at most kRecordSize.
std::string TextField(const RecordImage& image, int offset, int size) {
    std::string text(static_cast<std::size_t>(size), '\0');  // one allocation, cut to length
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        const char byte = static_cast<char>(image[offset + length] & 0xFF);
        if (byte == '\0') break;
        text[length] = byte;
    }
    text.resize(length);
    return text;
}

}  // namespace pomu
