#include "reports/text_report_file.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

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

std::filesystem::path TemporaryReportPath(const std::filesystem::path& report, unsigned attempt) {
    // Made as text: a path is taken apart anew whenever it is made or changed.
    using Native = std::filesystem::path::string_type;
    using Char = Native::value_type;
    char suffix[] = ".00000000.tmp";
    for (int digit = 0; digit < 8; ++digit) {
        suffix[1 + digit] = "0123456789abcdef"[(attempt >> (28 - 4 * digit)) & 15];
    }
    const Native& whole = report.native();
    const std::size_t nameStart = whole.size() - report.filename().native().size();
    Native text;
    text.reserve(whole.size() + sizeof suffix);
    text.append(whole, 0, nameStart);
    text += Char('.');
    text.append(whole, nameStart);
    text.append(std::begin(suffix), std::end(suffix) - 1);  // without its NUL
    return std::filesystem::path(std::move(text));
}

namespace {

// Whether the report's name may be written anew: nothing there, or a report of this record.
Result MayReplace(const std::filesystem::path& path, const FileIdentity& record,
                  BatchReports* batch) {
    const Expected<SystemFile> existing = SystemFile::OpenRegular(path, SystemFile::Access::kWrite);
    if (!existing) {
        if (existing.error() == std::errc::no_such_file_or_directory) return {};
        return {Outcome::kCannotCreate, existing.error()};
    }
    if (existing->Identity() == record) return {Outcome::kCannotCreate, {}};
    if (batch != nullptr && !batch->MayReplace(existing->Identity())) {
        return {Outcome::kReplacesReports, {}};
    }
    if (existing->Links() > 1) {  // another name may be a record, or anything else
        return {Outcome::kCannotCreate, std::make_error_code(std::errc::too_many_links)};
    }
    return {};
}

}  // namespace

TextReportFile::~TextReportFile() { Discard(); }

Result TextReportFile::Create(const std::filesystem::path& path, const FileIdentity& record,
                              BatchReports* batch) {
    if (const Result may = MayReplace(path, record, batch); !may.Succeeded()) return may;
    // A name of its own among those that another run (another pomu) may be making beside it:
    // the attempts start where the clock and the name say, and go on past names taken. (Not
    // from std::random_device: opening it for every report took a tenth of a batch run.)
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto start = static_cast<unsigned>(
        std::hash<std::filesystem::path::string_type>()(path.native()) ^
        static_cast<std::size_t>(now) ^ static_cast<std::size_t>(now >> 32));
    constexpr unsigned kAttempts = 64;
    for (unsigned attempt = 0; attempt < kAttempts && !file_; ++attempt) {
        temporary_ = TemporaryReportPath(path, start + attempt);
        Expected<SystemFile> made =
            SystemFile::OpenRegular(temporary_, SystemFile::Access::kCreateNew);
        if (made) {
            file_.emplace(std::move(*made));
        } else if (made.error() != std::errc::file_exists) {
            return {Outcome::kCannotCreate, made.error()};
        }
    }
    if (!file_) return {Outcome::kCannotCreate, std::make_error_code(std::errc::file_exists)};
    path_ = path;
    batch_ = batch;
    written_ = true;
    return {};
}

void TextReportFile::Write(std::string_view text) {
    if (!file_->WriteAll(text) && written_) {
        written_ = false;
        unwritten_ = file_->Error();
    }
}

Result TextReportFile::Close() {
    if (!file_) return {};
    const FileIdentity identity = file_->Identity();  // the report's once in place
    const bool closed = file_->Close();
    const std::error_code closing = file_->Error();
    file_.reset();
    Result result;
    if (!written_) {
        result = {Outcome::kCannotClose, unwritten_};
    } else if (!closed) {
        result = {Outcome::kCannotClose, closing};
    } else if (const Expected<void> replaced = ReplaceFile(temporary_, path_); !replaced) {
        result = {Outcome::kCannotClose, replaced.error()};
    }
    if (!result.Succeeded()) {
        RemoveFile(temporary_);
    } else if (batch_ != nullptr) {
        batch_->Wrote(identity);
    }
    return result;
}

void TextReportFile::Discard() {
    if (!file_) return;
    file_.reset();
    RemoveFile(temporary_);
}

}  // namespace pomu
