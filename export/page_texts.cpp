#include "export/page_texts.h"

#include <filesystem>

#include "record/record_image.h"
#include "reports/outcome.h"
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
    if (report < 0 || report > 2) return {};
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
