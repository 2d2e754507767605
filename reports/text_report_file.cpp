#include "reports/text_report_file.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace pomu {

std::string ToCrLf(std::string_view text) {
    std::string converted;
    converted.reserve(text.size() + text.size() / 16 + 8);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        converted.append(text, start, end - start);
        if (end == text.size()) break;
        converted += "\r\n";
        start = end + 1;
    }
    return converted;
}

bool TextReportFile::Create(const std::filesystem::path& path,
                            const std::filesystem::path& record) {
    std::error_code ignored;
    if (path.empty() || std::filesystem::equivalent(path, record, ignored)) return false;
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
