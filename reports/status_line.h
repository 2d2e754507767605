#pragma once

#include <functional>
#include <string_view>

namespace pomu {

// Sets the whole text of the status line (Shift-JIS bytes). The window puts it into its status
// box; the command line prints it.
using StatusLine = std::function<void(std::string_view)>;

// The texts written to the status line, as Shift-JIS bytes.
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

}  // namespace pomu
