#include "export/page_texts.h"

#include <filesystem>
#include <iterator>

#include "record/record_image.h"
#include "reports/outcome.h"
#include "reports/record_compare.h"
#include "reports/record_view.h"
#include "reports/report_paths.h"
#include "reports/report_run.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"
#include "text/cp932.h"
#include "export/view_utf8.h"

namespace pomu::web {

std::string ViewFields(std::string_view recordBytes) {
    return ViewAsUtf8(BuildRecordView(ImageFromBytes(recordBytes)), kViewFields);
}

namespace {

void AddField(std::string& out, std::string_view utf8) {
    out += utf8;
    out += '\0';
}

void AddText(std::string& out, std::string_view shiftJis) { AddField(out, Cp932ToUtf8(shiftJis)); }

void AddFlag(std::string& out, bool changed) { AddField(out, changed ? "1" : "0"); }

}  // namespace

std::string CompareFields(std::string_view olderBytes, std::string_view newerBytes) {
    const RecordCompare compare =
        CompareRecords(ImageFromBytes(olderBytes), ImageFromBytes(newerBytes));
    std::string out;
    out.reserve(16384);
    AddText(out, compare.summary);
    AddField(out, std::to_string(compare.changedItems));
    for (const ComparedText* box :
         {&compare.operationName, &compare.turnOrFormation, &compare.comment}) {
        AddText(out, box->older);
        AddText(out, box->newer);
        AddFlag(out, box->changed);
    }
    for (const auto& row : compare.cells) {
        for (const ComparedCell& cell : row) {
            AddText(out, cell.shown);
            AddText(out, cell.older);
            AddText(out, cell.newer);
            AddFlag(out, cell.changed);
        }
    }
    for (const ComparedStockGroup& group : compare.stock) {
        AddText(out, group.title);
        AddField(out, std::to_string(group.rows.size()));
        for (const ComparedStock& row : group.rows) {
            AddText(out, row.label);
            AddField(out, std::to_string(row.older));
            AddField(out, std::to_string(row.newer));
            AddField(out, SignedNumber(row.newer - row.older));
            AddFlag(out, row.changed);
        }
    }
    return out;
}

std::string CompareWord(int which) {
    using namespace compare_text;
    // clang-format off
    constexpr std::string_view kWords[] = {
        kOlder, kNewer, kItem, kOldColumn, kNewColumn, kDifference, kSwap, kCompare, kTitle,
        kCompareWith, kOperationLabel, kTurnLabel, kCommentLabel, kClose, kDiffers, kEqual,
    };
    // clang-format on
    if (which < 0 || which >= static_cast<int>(std::size(kWords))) return {};
    return Cp932ToUtf8(kWords[which]);
}

std::string ReportFile(std::string_view recordBytes, int report) {
    const RecordImage image = ImageFromBytes(recordBytes);
    if (report == 2) return ToCrLf(StockReportText(image));
    const CharacterReports reports = BuildCharacterReports(image);
    return ToCrLf(report == 1 ? reports.equipment : reports.ability);
}

std::string ReportName(std::string_view recordName, int report) {
    const std::u8string name(recordName.begin(), recordName.end());
    const ReportPaths paths = DerivePaths(std::filesystem::path(name));
    const std::filesystem::path* chosen[] = {&paths.ability, &paths.equipment, &paths.stock};
    if (report < 0 || report >= static_cast<int>(std::size(chosen))) return {};
    const std::u8string text = chosen[report]->u8string();
    return std::string(text.begin(), text.end());
}

std::string StatusLineText(int which) {
    switch (which) {
        case 0:
            return Cp932ToUtf8(status_text::kStarting);
        case 1:
            return Cp932ToUtf8(status_text::kDone);
        case 2:
            return Cp932ToUtf8(StatusText(Outcome::kRecordNotFound));
        case 3:
            return Cp932ToUtf8(StatusText(Outcome::kCannotCreate));
        case 4:
            return Cp932ToUtf8(StatusText(Outcome::kCannotClose));
        default:
            return {};
    }
}

}  // namespace pomu::web
