#pragma once

#include <string_view>
#include <system_error>

#include "l10n/translatable.h"

namespace pomu {

// What a report run, or one of its steps, came to. The core only says what happened; the window
// puts the text into its status line and the command line prints it.
enum class Outcome {
    kSuccess,
    kRecordNotFound,  // the record cannot be opened
    kCannotCreate,    // a report cannot be created
    kCannotClose,     // a report cannot be closed (or not all of it reached the file)
    // In a batch (pomu-report), a report would replace one of another record of the batch; the
    // run stops there, as when a report cannot be created. The window never meets it.
    kReplacesReports,
};

// What a step of the core that can fail came to: its outcome, and for a failure the system's
// reason where it gave one (the command line prints it; the window shows the outcome's text).
struct Result {
    Outcome outcome = Outcome::kSuccess;
    std::error_code reason;

    bool Succeeded() const { return outcome == Outcome::kSuccess; }
    friend bool operator==(const Result&, const Result&) = default;
};

// The texts of the status line, in Japanese as the window has always shown them; the window and
// pomu-report show them in the user's language.
namespace status_text {
// The record cannot be opened.
inline constexpr l10n::Text kRecordNotFound = POMU_TR("status", "シナリオファイルが見つかりません");
// A report cannot be created.
inline constexpr l10n::Text kCannotCreate = POMU_TR("status", "結果ファイルが作成できません");
// A report cannot be closed.
inline constexpr l10n::Text kCannotClose = POMU_TR("status", "結果ファイルがクローズできません");
// The save sequence starts.
inline constexpr l10n::Text kStarting = POMU_TR("status", "処理を開始します。");
// All three reports were written.
inline constexpr l10n::Text kDone = POMU_TR("status", "ファイル作成完了");
}  // namespace status_text

// The status line's text for a failure; success has no text of its own (the save sequence
// follows it with kDone, a drop with nothing), and neither has a batch's kReplacesReports.
constexpr l10n::Text StatusText(Outcome outcome) {
    switch (outcome) {
        case Outcome::kRecordNotFound:
            return status_text::kRecordNotFound;
        case Outcome::kCannotCreate:
            return status_text::kCannotCreate;
        case Outcome::kCannotClose:
            return status_text::kCannotClose;
        case Outcome::kSuccess:
        case Outcome::kReplacesReports:
            break;
    }
    return {};
}

}  // namespace pomu
