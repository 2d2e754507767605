#pragma once

// What the browser page gets from the core, as plain C++ so that the fuzzer and the tests run it
// natively too; bindings.cpp hands it to JavaScript.

#include <string>
#include <string_view>

namespace pomu::web {

// The record view of a record's bytes (the first 9285 of a file): the three boxes' texts, then
// the 264 cells row by row, as UTF-8, each ended by a NUL byte.
std::string ViewFields(std::string_view recordBytes);

// Report 0 (.DAT, abilities), 1 (.WPN, equipment) or 2 (.ZST, stock) of a record's bytes, as the
// file holds it (Shift-JIS, CR LF).
std::string ReportFile(std::string_view recordBytes, int report);

// The name of report 0 (.DAT), 1 (.WPN) or 2 (.ZST) for a record's file name (UTF-8).
std::string ReportName(std::string_view recordName, int report);

// A status line text as UTF-8: 0 "処理を開始します。", 1 "ファイル作成完了", then the failures'
// texts by their outcome: 2 record not found, 3 cannot create, 4 cannot close.
std::string StatusLineText(int which);

}  // namespace pomu::web
