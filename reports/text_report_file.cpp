#include "text_report_file.h"

#include <string>

namespace pomu {

std::string ToCrLf(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16 + 8);
    for (const char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}

bool TextReportFile::Create(const std::filesystem::path& path) {
    if (path.empty()) return false;
    out_.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

void TextReportFile::Write(std::string_view text) {
    const std::string bytes = ToCrLf(text);
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool TextReportFile::Close() {
    if (!out_.is_open()) return true;
    const bool written = out_.good();
    out_.close();
    return written && !out_.fail();
}

}  // namespace pomu
