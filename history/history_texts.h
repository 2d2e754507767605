#pragma once

// The history's texts in the window and the page, in Japanese as they were first written; both
// show them in the user's language.

#include "l10n/translatable.h"

namespace pomu::history_text {

// The file list's menu: whether the records read are kept.
inline constexpr l10n::Text kKeepHistory = POMU_TR("history", "履歴を記録する");
// The file list's menu: forgets a record's history, or all of it, once asked.
inline constexpr l10n::Text kForgetHistory = POMU_TR("history", "履歴を消す…");
// The question's title, the question and its answers.
inline constexpr l10n::Text kForgetTitle = POMU_TR("history", "履歴を消す");
inline constexpr l10n::Text kForgetQuestion =
    POMU_TR("history", "記録した版を消します。元には戻せません。");
inline constexpr l10n::Text kForgetThisRecord = POMU_TR("history", "この記録の履歴を消す");
inline constexpr l10n::Text kForgetAll = POMU_TR("history", "すべての履歴を消す");
inline constexpr l10n::Text kCancel = POMU_TR("history", "キャンセル");

// Said once, before where the file was left, when the file at the history's path was damaged
// or another program's.
inline constexpr l10n::Text kMovedAside =
    POMU_TR("history", "履歴のファイルが読めないので別の名前で残し、新しい履歴を始めました: ");

// The history window: the file list's menu, the window's title.
inline constexpr l10n::Text kShowHistory = POMU_TR("history", "履歴を見る");
inline constexpr l10n::Text kHistoryTitle = POMU_TR("history", "記録の履歴");
// The list's column headings beside the compare's ターン and 作戦名.
inline constexpr l10n::Text kNumberColumn = POMU_TR("history", "番号");
inline constexpr l10n::Text kSeenColumn = POMU_TR("history", "記録した時刻");
inline constexpr l10n::Text kChangedColumn = POMU_TR("history", "変更");
// The changes of the first version, which has none before it.
inline constexpr l10n::Text kFirstVersion = POMU_TR("history", "最初の版");
// Compares the two versions chosen.
inline constexpr l10n::Text kCompareTwo = POMU_TR("history", "二つを比べる");
// Saves the version chosen as a file; its dialog's title.
inline constexpr l10n::Text kExportVersion = POMU_TR("history", "この版を書き出す…");
inline constexpr l10n::Text kExportTitle = POMU_TR("history", "版を書き出す");
// Asked before a file that exists is replaced (the file's path on the next line); kIsARecord is
// added when it is a record, kReplace is the answer that replaces it.
inline constexpr l10n::Text kReplaceQuestion = POMU_TR("history", "次のファイルを置き換えますか？");
inline constexpr l10n::Text kIsARecord = POMU_TR("history", "これはゲームの記録です。");
inline constexpr l10n::Text kReplace = POMU_TR("history", "置き換える");
// The export's outcome, before the file (and why).
inline constexpr l10n::Text kExported = POMU_TR("history", "書き出しました: ");
inline constexpr l10n::Text kNotExported = POMU_TR("history", "書き出せませんでした: ");
// The number of versions in place of %1; kNoVersions when there is none.
inline constexpr l10n::Text kVersionsKept = POMU_TR("history", "%1 版を記録しています");
inline constexpr l10n::Text kNoVersions = POMU_TR("history", "この記録の履歴はありません");
// Before why the history cannot be read or written.
inline constexpr l10n::Text kHistoryUnavailable = POMU_TR("history", "履歴が使えません: ");

// The growth chart: the file list's menu, the window's title.
inline constexpr l10n::Text kShowGrowth = POMU_TR("history", "成長を見る");
inline constexpr l10n::Text kGrowthTitle = POMU_TR("history", "成長グラフ");
// What the chart follows: a record's versions in the order seen, or the records of the folder
// in list order.
inline constexpr l10n::Text kOfVersions = POMU_TR("history", "この記録の版");
inline constexpr l10n::Text kOfFolder = POMU_TR("history", "フォルダの記録");
// Before a version's number, as the chart's steps name them.
inline constexpr l10n::Text kVersion = POMU_TR("history", "版");
// Copies the table as TSV; said once it is copied.
inline constexpr l10n::Text kCopyTable = POMU_TR("history", "表をコピー");
inline constexpr l10n::Text kTableCopied = POMU_TR("history", "表をコピーしました");
// Saves the chart as a PNG; its dialog's title.
inline constexpr l10n::Text kSaveImage = POMU_TR("history", "画像で保存…");
inline constexpr l10n::Text kSaveImageTitle = POMU_TR("history", "画像を保存");
// Nothing to chart.
inline constexpr l10n::Text kNothingToChart = POMU_TR("history", "記録がありません");

}  // namespace pomu::history_text
