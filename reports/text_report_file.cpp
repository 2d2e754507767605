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

Result TextReportFile::Create(const std::filesystem::path& path, const FileIdentity& record,
                              BatchReports* batch) {
    Expected<SystemFile> opened = SystemFile::OpenRegular(path, SystemFile::Access::kWrite);
    if (!opened) return {Outcome::kCannotCreate, opened.error()};
    file_.emplace(std::move(*opened));
    // Opened without truncating, so that the record behind a link to it, and another record's
    // report in a batch, stay whole.
    Result created;
    if (file_->Identity() == record) {
        created.outcome = Outcome::kCannotCreate;
    } else if (batch != nullptr && !batch->Take(file_->Identity())) {
        created.outcome = Outcome::kReplacesReports;
    } else if (file_->Links() > 1) {  // another name may be a record, or anything else
        created = {Outcome::kCannotCreate, std::make_error_code(std::errc::too_many_links)};
    } else if (!file_->Truncate()) {
        created = {Outcome::kCannotCreate, file_->Error()};
    }
    if (!created.Succeeded()) file_.reset();
    return created;
}

void TextReportFile::Write(std::string_view text) {
    if (!file_->WriteAll(ToCrLf(text)) && written_) {
        written_ = false;
        unwritten_ = file_->Error();
    }
}

Result TextReportFile::Close() {
    if (!file_) return {};
    const bool closed = file_->Close();
    const std::error_code closing = file_->Error();
    file_.reset();
    if (!written_) return {Outcome::kCannotClose, unwritten_};
    if (!closed) return {Outcome::kCannotClose, closing};
    return {};
}

}  // namespace pomu
