#pragma once

// What the browser page gets from the core, as plain C++ so that the fuzzer and the tests run it
// natively too; bindings.cpp hands it to JavaScript.

#include <string>
#include <string_view>

namespace pomu::web {

// The record view of a record's bytes (the first 9285 of a file): the three boxes' texts, then
// the 264 cells row by row, as UTF-8, each ended by a NUL byte.
std::string ViewFields(std::string_view recordBytes);

// The compare view of an older and a newer record's bytes, as UTF-8 fields each ended by a NUL
// byte, in this order:
//   the summary ("N 項目が変わりました" or "同じ内容です"), the number of changed items;
//   the operation name, the turn or formation and the comment, each as: old, new, changed;
//   the 264 cells row by row, each as: shown ("3 → 5" when changed), old, new, changed;
//   the stock's three groups (weapons, loaders, aircraft), each as: its title, its number of
//   rows, then each row as: label, old, new, difference ("+3", "-2", "0"), changed.
// A changed flag is "1" or "0".
std::string CompareFields(std::string_view olderBytes, std::string_view newerBytes);

// A word of the compare view as UTF-8: 0 "古い記録", 1 "新しい記録", 2 "品目", 3 "古い",
// 4 "新しい", 5 "差", 6 "新旧を入れ替える", 7 "比べる", 8 "記録の比較", 9 "この記録と比べる",
// 10 "作戦名", 11 "ターン", 12 "コメント", 13 "閉じる", 14 "≠" (a box changed), 15 "＝"; else "".
std::string CompareWord(int which);

// Report 0 (.DAT, abilities), 1 (.WPN, equipment) or 2 (.ZST, stock) of a record's bytes, as the
// file holds it (Shift-JIS, CR LF).
std::string ReportFile(std::string_view recordBytes, int report);

// The name of report 0 (.DAT), 1 (.WPN) or 2 (.ZST) for a record's file name (UTF-8).
std::string ReportName(std::string_view recordName, int report);

// A status line text as UTF-8: 0 "処理を開始します。", 1 "ファイル作成完了", then the failures'
// texts by their outcome: 2 record not found, 3 cannot create, 4 cannot close.
std::string StatusLineText(int which);

}  // namespace pomu::web
