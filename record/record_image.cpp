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
        image[k] = static_cast<unsigned char>(bytes[k]);
    }
    std::fill(image.begin() + present, image.end(), kPastEnd);
}

std::string TextField(const RecordImage& image, int offset, int size) {
    std::string text;
    for (int k = offset; k < offset + size; ++k) {
        const char byte = static_cast<char>(image[k] & 0xFF);
        if (byte == '\0') break;
        text.push_back(byte);
    }
    return text;
}

}  // namespace pomu
