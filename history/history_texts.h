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

// 履歴のファイルが読めないので別の名前で残し、新しい履歴を始めました: (and where it was left),
// said once when the file at the history's path was damaged or another program's.
inline constexpr std::string_view kMovedAside =
    "\x97\x9A\x97\xF0\x82\xCC\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xAA\x93\xC7\x82\xDF\x82\xC8\x82\xA2"
    "\x82\xCC\x82\xC5\x95\xCA\x82\xCC\x96\xBC\x91\x4F\x82\xC5\x8E\x63\x82\xB5\x81\x41\x90\x56\x82\xB5"
    "\x82\xA2\x97\x9A\x97\xF0\x82\xF0\x8E\x6E\x82\xDF\x82\xDC\x82\xB5\x82\xBD: ";

// The history window.
// 履歴を見る: the file list's menu; 記録の履歴: the window's title.
inline constexpr std::string_view kShowHistory = "\x97\x9A\x97\xF0\x82\xF0\x8C\xA9\x82\xE9";
inline constexpr std::string_view kHistoryTitle = "\x8BL\x98^\x82\xCC\x97\x9A\x97\xF0";
// 番号 / 記録した時刻 / 変更: the list's column headings beside the compare's ターン and 作戦名.
inline constexpr std::string_view kNumberColumn = "\x94\xD4\x8D\x86";
inline constexpr std::string_view kSeenColumn =
    "\x8BL\x98^\x82\xB5\x82\xBD\x8E\x9E\x8D\x8F";
inline constexpr std::string_view kChangedColumn = "\x95\xCF\x8DX";
// 最初の版: the changes of the first version, which has none before it.
inline constexpr std::string_view kFirstVersion = "\x8D\xC5\x8F\x89\x82\xCC\x94\xC5";
// 二つを比べる: compares the two versions chosen.
inline constexpr std::string_view kCompareTwo =
    "\x93\xF1\x82\xC2\x82\xF0\x94\xE4\x82\xD7\x82\xE9";
// この版を書き出す…: saves the version chosen as a file; 版を書き出す: its dialog's title.
inline constexpr std::string_view kExportVersion =
    "\x82\xB1\x82\xCC\x94\xC5\x82\xF0\x8F\x91\x82\xAB\x8Fo\x82\xB7\x81\x63";
inline constexpr std::string_view kExportTitle = "\x94\xC5\x82\xF0\x8F\x91\x82\xAB\x8Fo\x82\xB7";
// 次のファイルを置き換えますか？ (and the file's path on the next line): asked before a file
// that exists is replaced; これはゲームの記録です。 is added when it is a record.
inline constexpr std::string_view kReplaceQuestion =
    "\x8E\x9F\x82\xCC\x83t\x83@\x83\x43\x83\x8B\x82\xF0\x92u\x82\xAB\x8A\xB7\x82\xA6"
    "\x82\xDC\x82\xB7\x82\xA9\x81H";
inline constexpr std::string_view kIsARecord =
    "\x82\xB1\x82\xEA\x82\xCD\x83Q\x81[\x83\x80\x82\xCC\x8BL\x98^\x82\xC5\x82\xB7\x81\x42";
// 置き換える: the question's answer that replaces the file.
inline constexpr std::string_view kReplace = "\x92u\x82\xAB\x8A\xB7\x82\xA6\x82\xE9";
// 書き出しました: / 書き出せませんでした: (and the file, and why): the export's outcome.
inline constexpr std::string_view kExported =
    "\x8F\x91\x82\xAB\x8Fo\x82\xB5\x82\xDC\x82\xB5\x82\xBD: ";
inline constexpr std::string_view kNotExported =
    "\x8F\x91\x82\xAB\x8Fo\x82\xB9\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD: ";
// " 版を記録しています" after the number of versions; この記録の履歴はありません when none.
inline constexpr std::string_view kVersionsKept =
    " \x94\xC5\x82\xF0\x8BL\x98^\x82\xB5\x82\xC4\x82\xA2\x82\xDC\x82\xB7";
inline constexpr std::string_view kNoVersions =
    "\x82\xB1\x82\xCC\x8BL\x98^\x82\xCC\x97\x9A\x97\xF0\x82\xCD\x82\xA0\x82\xE8\x82\xDC"
    "\x82\xB9\x82\xF1";
// 履歴が使えません: (and why): the history cannot be read or written.
inline constexpr std::string_view kHistoryUnavailable =
    "\x97\x9A\x97\xF0\x82\xAA\x8Eg\x82\xA6\x82\xDC\x82\xB9\x82\xF1: ";

// The growth chart.
// 成長を見る: the file list's menu; 成長グラフ: the window's title.
inline constexpr std::string_view kShowGrowth = "\x90\xAC\x92\xB7\x82\xF0\x8C\xA9\x82\xE9";
inline constexpr std::string_view kGrowthTitle = "\x90\xAC\x92\xB7\x83O\x83\x89\x83t";
// この記録の版 / フォルダの記録: what the chart follows, a record's versions in the order seen
// or the records of the folder in list order.
inline constexpr std::string_view kOfVersions = "\x82\xB1\x82\xCC\x8BL\x98^\x82\xCC\x94\xC5";
inline constexpr std::string_view kOfFolder = "\x83t\x83H\x83\x8B\x83_\x82\xCC\x8BL\x98^";
// 版: before a version's number, as the chart's steps name them.
inline constexpr std::string_view kVersion = "\x94\xC5";
// 表をコピー: copies the table as TSV; 表をコピーしました: said once it is copied.
inline constexpr std::string_view kCopyTable = "\x95\x5C\x82\xF0\x83R\x83s\x81[";
inline constexpr std::string_view kTableCopied =
    "\x95\x5C\x82\xF0\x83R\x83s\x81[\x82\xB5\x82\xDC\x82\xB5\x82\xBD";
// 画像で保存…: saves the chart as a PNG; 画像を保存: its dialog's title.
inline constexpr std::string_view kSaveImage = "\x89\xE6\x91\x9C\x82\xC5\x95\xDB\x91\xB6\x81\x63";
inline constexpr std::string_view kSaveImageTitle = "\x89\xE6\x91\x9C\x82\xF0\x95\xDB\x91\xB6";
// 記録がありません: nothing to chart.
inline constexpr std::string_view kNothingToChart =
    "\x8BL\x98^\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";

}  // namespace pomu::history_text
