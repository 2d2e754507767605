#pragma once

#include <string_view>
#include <system_error>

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

// The texts of the status line, as Shift-JIS bytes.
namespace status_text {
// シナリオファイルが見つかりません: the record cannot be opened.
inline constexpr std::string_view kRecordNotFound =
    "\x83V\x83i\x83\x8A\x83I\x83t\x83@\x83"
    "C\x83\x8B\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8"
    "\x82\xDC\x82\xB9\x82\xF1";
// 結果ファイルが作成できません: a report cannot be created.
inline constexpr std::string_view kCannotCreate =
    "\x8C\x8B\x89\xCA\x83t\x83@\x83"
    "C\x83\x8B\x82\xAA\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC"
    "\x82\xB9\x82\xF1";
// 結果ファイルがクローズできません: a report cannot be closed.
inline constexpr std::string_view kCannotClose =
    "\x8C\x8B\x89\xCA\x83t\x83@\x83"
    "C\x83\x8B\x82\xAA\x83N\x83\x8D\x81[\x83Y\x82\xC5\x82\xAB"
    "\x82\xDC\x82\xB9\x82\xF1";
// 処理を開始します。: the save sequence starts.
inline constexpr std::string_view kStarting =
    "\x8F\x88\x97\x9D\x82\xF0\x8AJ\x8En\x82\xB5\x82\xDC\x82\xB7\x81"
    "B";
// ファイル作成完了: all three reports were written.
inline constexpr std::string_view kDone =
    "\x83t\x83@\x83"
    "C\x83\x8B\x8D\xEC\x90\xAC\x8A\xAE\x97\xB9";
}  // namespace status_text

// The status line's text for a failure; success has no text of its own (the save sequence
// follows it with kDone, a drop with nothing), and neither has a batch's kReplacesReports.
constexpr std::string_view StatusText(Outcome outcome) {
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
