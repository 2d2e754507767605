/*
 * Writes how many of each weapon, loader and aircraft a record has left, as one text of three
 * groups. The tables pair a label with the offset of its counter in the record image, and
 * kStockGroups ties each table to its title. StockReportText walks the groups through one
 * LineWriter, and WriteStockReport puts the result into a file.
 */
#include "reports/stock_report.h"

#include <string_view>

#include "reports/line_writer.h"
#include "reports/text_report_file.h"

namespace pomu {

namespace {

// clang-format off
constexpr StockItem kWeapons[] = {
    {"DSG10   ", 8924}, {"DSG11   ", 8925}, {"ARX1    ", 8926},
    {"ARX2    ", 8927}, {"M51     ", 8928}, {"M61     ", 8929},
    {"M6A     ", 8930}, {"M6B     ", 8931}, {"R20     ", 8932},
    {"MC105   ", 8933}, {"MC88    ", 8934}, {"DRu15   ", 8935},
    {"DRu25   ", 8936}, {"DRu35   ", 8937}, {"M71     ", 8938},
    {"M144    ", 8939}, {"SC55    ", 8940}, {"SC55Mk2 ", 8941},
    {"R25     ", 8942}, {"R40     ", 8943}, {"TX48    ", 8978},
    {"AIM9C   ", 8947}, {"AIM4G   ", 8948}, {"ARCL50  ", 8949},
    {"MK20    ", 8950}, {"MK50    ", 8951},
};
// Labels are padded to eight characters so that the numbers after them start in the same column.
constexpr StockItem kLoaders[] = {
    {"X3A     ", 8988}, {"X3AT    ", 8989}, {"X3AR    ", 8990},
    {"X3AC    ", 8991}, {"X32     ", 8992}, {"X32R    ", 8993},
    {"X32C    ", 8994}, {"M151    ", 8995},
};
constexpr StockItem kAircraft[] = {
    {"C556    ", 8996}, {"F221    ", 8997}, {"AC15    ", 8998},
    {"A312    ", 8999},
};
// clang-format on

// 武器  　残数 (two ASCII spaces, then a full-width space)
constexpr std::string_view kWeaponsTitle =
    "\x95\x90\x8A\xED  \x81@\x8E"
    "c\x90\x94";
// ﾛｰﾀﾞｰ　残数
constexpr std::string_view kLoadersTitle =
    "\xDB\xB0\xC0\xDE\xB0\x81@\x8E"
    "c\x90\x94";
// 飛行機　残数
constexpr std::string_view kAircraftTitle =
    "\x94\xF2\x8Ds\x8B@\x81@\x8E"
    "c\x90\x94";

// Gives a title line, a line per item and an empty line, also after the last group: 26, 8 and 4
// items make 44 lines in all.
void WriteGroup(LineWriter& out, const StockGroup& group, const RecordImage& image) {
    (out << group.title).EndLine();
    // Lines follow table order, not offset order: TX48 at 8978 stands before AIM9C at 8947, so an
    // offset cannot be worked out from an item's position.
    for (const StockItem& item : group.items) {
        out << item.label;
        out.Number(StockCounter(image, item.offset)).EndLine();
    }
    out.EndLine();
}

}  // namespace

// The order here is the order of the groups in the report.
const std::array<StockGroup, kStockGroupCount> kStockGroups = {{
    {kWeaponsTitle, "weapons", kWeapons},
    {kLoadersTitle, "loaders", kLoaders},
    {kAircraftTitle, "aircraft", kAircraft},
}};

std::string StockReportText(const RecordImage& image, LineEnd lineEnd) {
    std::string text;
    text.reserve(512);
    {
        LineWriter out(text, lineEnd);
        for (const StockGroup& group : kStockGroups) WriteGroup(out, group, image);
    }
    return text;
}

Result WriteStockReport(const RecordImage& image, const std::filesystem::path& path,
                        const FileIdentity& record, BatchReports* batch) {
    TextReportFile file;
    // A file that cannot be created ends the call before any text is built.
    if (const Result created = file.Create(path, record, batch); !created.Succeeded()) {
        return created;
    }
    file.Write(StockReportText(image, LineEnd::kCrLf));
    // The result of closing is the result of the whole call, so success is reported only once the
    // file is closed.
    return file.Close();
}

}  // namespace pomu
