#include "reports/text_report_file.h"

#include <algorithm>
#include <string>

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

bool TextReportFile::Create(const std::filesystem::path& path, const FileIdentity& record,
                            BatchReports* batch) {
    file_ = SystemFile::OpenRegular(path, SystemFile::Access::kWrite, &error_);
    // Opened without truncating, so that the record behind a link to it, and another record's
    // report in a batch, stay whole.
    if (file_ && file_->Identity() != record &&
        (batch == nullptr || batch->Take(file_->Identity())) && file_->Truncate()) {
        return true;
    }
    if (file_) error_ = file_->Error();
    file_.reset();
    return false;
}

void TextReportFile::Write(std::string_view text) {
    if (!file_->WriteAll(ToCrLf(text)) && written_) {
        written_ = false;
        error_ = file_->Error();
    }
}

bool TextReportFile::Close() {
    if (!file_) return true;
    const bool closed = file_->Close();
    if (!closed && written_) error_ = file_->Error();
    file_.reset();
    return written_ && closed;
}

}  // namespace pomu
