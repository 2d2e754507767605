#pragma once

// What the browser page gets from the core, as plain C++ so that the fuzzer and the tests run it
// natively too; bindings.cpp hands it to JavaScript. Everything but a report file is one JSON
// value (UTF-8) with named fields, so that the page knows no number or text of the core's by
// heart: it reads them from PageFacts.

#include <string>
#include <string_view>

#include "l10n/language.h"

namespace pomu::web {

// What the page needs to know once in its language (and again when its language changes), as
// one JSON object:
//   "language": the language's code; "languages": those the page offers, each {"code", "name"}
//     (its name in itself);
//   "recordSize": how many bytes of a file are a record (the rest is never read);
//   "recordNames": the pattern of records' names, as the page names it ("RECORD*.BIN");
//   "gridRows", "gridColumns": the record view's grid;
//   "status": the status line's texts by name: "starting", "done", "recordNotFound",
//     "cannotCreate", "cannotClose";
//   "words": the compare view's words by name: "older", "newer", "item", "oldColumn",
//     "newColumn", "difference", "swap", "compare", "title", "compareWith", "operation",
//     "turn", "comment", "close", "differs" (a box changed), "equal";
//   "history": the history's and the growth chart's words by name (see PageFacts' source for
//     the names, history/history_texts.h for what each says);
//   "growth": "abilities", the abilities' names in the order GrowthStepJson gives them, and
//     "characters", the characters' names in roster order (the table's rows), and
//     "nameColumn", the heading of the names' column;
//   "page": the page's own texts by name (export/page_words.cpp).
std::string PageFacts(l10n::Language language);

// What the history lists of a version, taken once when it is kept, as one JSON object:
// "turnOrFormation", "operationName", and "changedItems", the items changed from the version
// before it as the compare view counts them (null for a record's first version). The turn or
// formation is kept as the core makes it, in no language: ShownTurnJson shows it.
std::string VersionFactsJson(const std::string_view* previousBytes, std::string_view bytes);

// What the growth chart draws of a record: a JSON array per character in roster order of the
// level of each ability (in "abilities" order), null where the chart leaves a gap.
std::string GrowthStepJson(std::string_view recordBytes);

// A turn or formation text as VersionFactsJson keeps it, as the page shows it in `language`
// (a JSON string): "Turn 5" for "5　ターン"; a text the core did not make as it is.
std::string ShownTurnJson(std::string_view kept, l10n::Language language);

// The code of the language the page speaks for a list of preferred languages (each ended by a
// NUL byte; a remembered choice first, then navigator.languages), as the window chooses.
std::string ChosenLanguage(std::string_view preferredEndedByNul);

// The record view of a record's bytes (the first recordSize of a file), as one JSON object:
// "operationName", "turnOrFormation" (in `language`), "comment", and "cells", the grid's rows of
// texts.
std::string ViewJson(std::string_view recordBytes, l10n::Language language);

// The compare view of an older and a newer record's bytes, as one JSON object:
//   "summary" ("N 項目が変わりました" or "同じ内容です", in `language`), "changedItems";
//   "boxes": the operation name, the turn or formation (in `language`) and the comment, each
//     {"older", "newer", "changed"};
//   "cells": the grid's rows, each cell {"shown" ("3 → 5" when changed), "older", "newer",
//     "changed"};
//   "stock": the stock's groups (weapons, loaders, aircraft), each {"title", "rows"}, a row
//     {"label", "older", "newer", "difference" ("+3", "-2", "0"), "changed"}.
std::string CompareJson(std::string_view olderBytes, std::string_view newerBytes,
                        l10n::Language language);

// The names of a record's reports for its file name (UTF-8), as a JSON array: the .DAT
// (abilities), the .WPN (equipment) and the .ZST (stock).
std::string ReportNamesJson(std::string_view recordName);

// The report of a record's bytes at the given place of ReportNamesJson's list, as the file holds
// it (Shift-JIS, CR LF); "" for a place past the list.
std::string ReportFile(std::string_view recordBytes, int report);

// The order in which a list shows names (UTF-8, each ended by a NUL byte), as the window lists
// a folder: a JSON array of the names' places, the first shown first.
std::string ListedOrderJson(std::string_view namesEndedByNul);

}  // namespace pomu::web
