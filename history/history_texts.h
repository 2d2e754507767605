#pragma once

// The history's texts in the window, as Shift-JIS bytes like the rest of the core's texts.

#include <string_view>

namespace pomu::history_text {

// 履歴を記録する: the file list's menu: whether the records read are kept.
inline constexpr std::string_view kKeepHistory =
    "\x97\x9A\x97\xF0\x82\xF0\x8B\x4C\x98\x5E\x82\xB7\x82\xE9";
// 履歴を消す…: the file list's menu: forgets a record's history, or all of it, once asked.
inline constexpr std::string_view kForgetHistory =
    "\x97\x9A\x97\xF0\x82\xF0\x8F\xC1\x82\xB7\x81\x63";
// 履歴を消す: the question's title.
inline constexpr std::string_view kForgetTitle = "\x97\x9A\x97\xF0\x82\xF0\x8F\xC1\x82\xB7";
// 記録した版を消します。元には戻せません。: the question.
inline constexpr std::string_view kForgetQuestion =
    "\x8B\x4C\x98\x5E\x82\xB5\x82\xBD\x94\xC5\x82\xF0\x8F\xC1\x82\xB5\x82\xDC\x82\xB7\x81\x42"
    "\x8C\xB3\x82\xC9\x82\xCD\x96\xDF\x82\xB9\x82\xDC\x82\xB9\x82\xF1\x81\x42";
// この記録の履歴を消す: the question's answers.
inline constexpr std::string_view kForgetThisRecord =
    "\x82\xB1\x82\xCC\x8B\x4C\x98\x5E\x82\xCC\x97\x9A\x97\xF0\x82\xF0\x8F\xC1\x82\xB7";
// すべての履歴を消す
inline constexpr std::string_view kForgetAll =
    "\x82\xB7\x82\xD7\x82\xC4\x82\xCC\x97\x9A\x97\xF0\x82\xF0\x8F\xC1\x82\xB7";
// キャンセル
inline constexpr std::string_view kCancel = "\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B";

}  // namespace pomu::history_text
