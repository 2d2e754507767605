#include "reports/stock_report.h"

#include <string_view>

#include "reports/text_report_file.h"

namespace pomu {

namespace {

struct StockLine {
    std::string_view label;  // filled to 8 columns
    int offset;
    bool endsGroup;
};

// The report's own labels: they differ from the weapon table in places (M144, MK20, MK50),
// and TX48 is read from 8978, out of offset order.
// clang-format off
constexpr StockLine kWeapons[] = {
    {"DSG10   ", 8924, false}, {"DSG11   ", 8925, false}, {"ARX1    ", 8926, false},
    {"ARX2    ", 8927, false}, {"M51     ", 8928, false}, {"M61     ", 8929, false},
    {"M6A     ", 8930, false}, {"M6B     ", 8931, false}, {"R20     ", 8932, false},
    {"MC105   ", 8933, false}, {"MC88    ", 8934, false}, {"DRu15   ", 8935, false},
    {"DRu25   ", 8936, false}, {"DRu35   ", 8937, false}, {"M71     ", 8938, false},
    {"M144    ", 8939, false}, {"SC55    ", 8940, false}, {"SC55Mk2 ", 8941, false},
    {"R25     ", 8942, false}, {"R40     ", 8943, false}, {"TX48    ", 8978, false},
    {"AIM9C   ", 8947, false}, {"AIM4G   ", 8948, false}, {"ARCL50  ", 8949, false},
    {"MK20    ", 8950, false}, {"MK50    ", 8951, true},
};
constexpr StockLine kLoaders[] = {
    {"X3A     ", 8988, false}, {"X3AT    ", 8989, false}, {"X3AR    ", 8990, false},
    {"X3AC    ", 8991, false}, {"X32     ", 8992, false}, {"X32R    ", 8993, false},
    {"X32C    ", 8994, false}, {"M151    ", 8995, true},
};
constexpr StockLine kAircraft[] = {
    {"C556    ", 8996, false}, {"F221    ", 8997, false}, {"AC15    ", 8998, false},
    {"A312    ", 8999, true},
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

template <std::size_t N>
void AppendGroup(std::string& out, std::string_view title, const StockLine (&lines)[N],
                 const RecordImage& image) {
    out += title;
    out += '\n';
    for (const StockLine& line : lines) {
        out += line.label;
        out += std::to_string(StockCounter(image, line.offset));
        out += line.endsGroup ? "\n\n" : "\n";
    }
}

}  // namespace

std::string StockReportText(const RecordImage& image) {
    std::string text;
    text.reserve(512);
    AppendGroup(text, kWeaponsTitle, kWeapons, image);
    AppendGroup(text, kLoadersTitle, kLoaders, image);
    AppendGroup(text, kAircraftTitle, kAircraft, image);
    return text;
}

Outcome WriteStockReport(const RecordImage& image, const std::filesystem::path& path,
                         const FileIdentity& record) {
    TextReportFile file;
    if (!file.Create(path, record)) return Outcome::kCannotCreate;
    file.Write(StockReportText(image));
    return file.Close() ? Outcome::kSuccess : Outcome::kCannotClose;
}

}  // namespace pomu
