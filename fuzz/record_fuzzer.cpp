// libFuzzer target: arbitrary bytes of any length as a save record, through everything the
// tool does with a record short of touching files: the image, every character, the three
// reports, the view texts and their display decoding, and what the browser page gets (the same
// bytes also as a file name), pomu-report's JSON, CSV and differences, and the compare view of
// the record against itself with one byte changed. Checks the reports' line structure.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/options.h"
#include "export/growth_export.h"
#include "export/page_texts.h"
#include "export/record_export.h"
#include "l10n/catalogue.h"
#include "record/character_sheet.h"
#include "record/record_image.h"
#include "record/tables.h"
#include "reports/equipment_text.h"
#include "reports/name_case.h"
#include "reports/record_compare.h"
#include "reports/record_diff.h"
#include "reports/record_location.h"
#include "reports/record_view.h"
#include "reports/report_run.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"
#include "text/cp932.h"

namespace {

using Json = nlohmann::json;

std::size_t Lines(std::string_view text) { return std::count(text.begin(), text.end(), '\n'); }

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

// The bytes as pomu-report's arguments (separated by NUL bytes): read as the program reads them,
// and a usage error said in each language, the argument it names filled in.
void CheckArguments(std::string_view bytes) {
    std::vector<std::filesystem::path> arguments;
    for (std::size_t start = 0; start <= bytes.size() && arguments.size() < 16;) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        const std::string_view argument = bytes.substr(start, end - start);
        arguments.emplace_back(std::u8string(argument.begin(), argument.end()));
        start = end + 1;
    }
    const pomu::cli::ParsedArguments parsed = pomu::cli::ParseArguments(arguments);
    Check((parsed.parse == pomu::cli::Parse::kUsageError) == !parsed.error.source.empty());
    for (const auto language : {pomu::l10n::Language::kJapanese, pomu::l10n::Language::kEnglish}) {
        const std::string said = pomu::l10n::Translate(language, parsed.error, {parsed.errorValue});
        Check(parsed.errorValue.empty() || said.find(parsed.errorValue) != std::string::npos);
    }
    Check(pomu::l10n::Filled(bytes, {"a", "b"}).size() <= bytes.size() * 2 + 2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const pomu::RecordImage image = pomu::ImageFromBytes(bytes);

    const pomu::CharacterReports reports = pomu::BuildCharacterReports(image);
    const std::string stock = pomu::StockReportText(image);
    // A 0x0A inside the operation name or the comment is a line end like any other.
    const std::size_t nameLines = Lines(pomu::OperationName(image));
    Check(Lines(reports.ability) == 26 + nameLines + Lines(pomu::RecordComment(image)));
    Check(Lines(reports.equipment) == 23 + nameLines);
    Check(Lines(stock) == 44);
    for (const std::string* text : {&reports.ability, &reports.equipment, &stock}) {
        const std::string file = pomu::ToCrLf(*text);
        Check(file.size() == text->size() + Lines(*text));
    }

    const pomu::RecordViewTexts view = pomu::BuildRecordView(image);
    std::size_t decoded = pomu::Cp932ToUtf8(view.operationName).size() +
                          pomu::Cp932ToUtf8(view.turnOrFormation).size() +
                          pomu::Cp932ToUtf8(view.comment).size();
    for (const auto& row : view.cells) {
        for (const std::string& cell : row) decoded += pomu::Cp932ToUtf8(cell).size();
    }
    Check(decoded > 0);

    // What the browser page gets: the view's fields, the report files, and report names made
    // from the bytes taken as a file name.
    // The bytes also stand for a file's name, as long as file systems take (255 bytes).
    const std::string_view fileName = std::string_view(bytes).substr(0, 255);
    const Json pageView = Json::parse(pomu::web::ViewJson(bytes, pomu::l10n::Language::kJapanese));
    Check(pageView["operationName"] == pomu::Cp932ToUtf8(view.operationName));
    Check(pageView["cells"].size() == view.cells.size());
    for (const Json& row : pageView["cells"]) Check(row.size() == view.cells[0].size());
    Check(pomu::web::ReportFile(bytes, 2) == pomu::ToCrLf(stock));
    Check(pomu::web::ReportFile(bytes, 1) == pomu::ToCrLf(reports.equipment));
    const Json reportNames = Json::parse(pomu::web::ReportNamesJson(fileName));
    Check(reportNames.size() == 3);
    for (const Json& name : reportNames) Check(fileName.empty() == name.get<std::string>().empty());
    // The bytes as a list of names to put in list order: every place once, in the list's order.
    const Json order = Json::parse(pomu::web::ListedOrderJson(bytes));
    Check(order.size() == static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0')));
    std::vector<std::string_view> names;
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != bytes.npos; start = end + 1)
        names.push_back(std::string_view(bytes).substr(start, end - start));
    std::vector<bool> seen(names.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t place = order[k];
        Check(place < names.size() && !seen[place]);
        seen[place] = true;
        if (k > 0) Check(!pomu::ListedBefore(names[place], names[order[k - 1].get<std::size_t>()]));
    }
    // Whether the page lists a file of that name: as the command line decides for its path.
    const bool isRecord = pomu::IsRecordName(fileName);
    Check(isRecord == pomu::IsRecordName(std::filesystem::path(std::string(fileName))));
    Check(!isRecord || fileName.size() >= pomu::kRecordNameGlob.size() - 1);

    // A name in pomu-report's messages keeps its message on one line.
    const std::string shown = pomu::cli::Shown(std::filesystem::path(std::string(fileName)));
    Check(std::none_of(shown.begin(), shown.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }));

    // What pomu-report --json, --csv and --diff print, the bytes also taken as a file's name.
    const std::string json = pomu::RecordJson(fileName, image);
    Check(!json.empty() && json.back() == '\n' && std::count(json.begin(), json.end(), '\n') == 1);
    const std::string csv = pomu::RecordCsv(fileName, image);
    Check(csv.size() > 21 * 2 && csv.ends_with("\r\n"));
    // A file's name that a spreadsheet would run as a formula starts its rows guarded.
    const char firstCharacter = csv[0] == '"' ? csv[1] : csv[0];
    Check(std::string_view("=+-@\t\r").find(firstCharacter) == std::string_view::npos);
    // An image changed in code can hold what no record byte gives (a loader or weapon index
    // beyond -1..255): the JSON's table texts take it as the view does.
    if (size >= 8) {
        pomu::RecordImage changed = image;
        std::int32_t value = 0;
        std::memcpy(&value, data + 4, sizeof value);
        const int equip = pomu::EquipBase[data[3] % pomu::kCharacterCount];
        changed[pomu::LoaderOffset(equip)] = value;
        changed[pomu::WeaponIndexOffset(equip, data[3] % 4)] = value;
        Check(
            pomu::RecordJson(fileName, changed).find(pomu::Cp932ToUtf8(pomu::LoaderText(value))) !=
            std::string::npos);
    }
    // A version of the history, its texts from the bytes, as --history prints it: one line each,
    // its time from the bytes too (any time since 1970 and before it).
    std::int64_t firstSeen = 0;
    std::memcpy(&firstSeen, data, std::min<std::size_t>(size, sizeof firstSeen));
    const std::string_view texts(reinterpret_cast<const char*>(data), size);
    const pomu::VersionLine version{1, firstSeen, texts.substr(0, size / 2), texts.substr(size / 2),
                                    static_cast<std::int64_t>(size)};
    Check(pomu::UtcTime(firstSeen).ends_with("Z"));
    const std::string versionJson = pomu::VersionJson(version);
    Check(std::count(versionJson.begin(), versionJson.end(), '\n') == 1);
    Check(pomu::VersionCsv(version).ends_with("\r\n"));
    Check(!pomu::VersionText(version).empty());
    // What --series prints of the record, a line per character, as a record and as a version.
    const pomu::GrowthStep step = pomu::GrowthOf(image);
    for (const pomu::GrowthSource& source :
         {pomu::GrowthSource{1, fileName}, pomu::GrowthSource{2, fileName, 2, firstSeen}}) {
        // The text gives the name as it is: a line end in it is one more line.
        Check(Lines(pomu::GrowthText(source, step)) ==
              pomu::kCharacterCount * (1 + (source.version == 0 ? Lines(fileName) : 0)));
        Check(Lines(pomu::GrowthJson(source, step)) == pomu::kCharacterCount);
        Check(pomu::GrowthCsv(source, step).ends_with("\r\n"));
    }
    // The page's chart and history get the same of the bytes (also as a version's row, which
    // the page keeps in the browser and reads back whatever it holds).
    const Json pageStep = Json::parse(pomu::web::GrowthStepJson(bytes));
    Check(pageStep.size() == pomu::kCharacterCount && pageStep[0].size() == pomu::kAbilityCount);
    for (int character = 0; character < pomu::kCharacterCount; ++character) {
        const pomu::Ability& first = step[character][0];
        Check(pageStep[character][0].is_null() == !pomu::ChartLevel(first).has_value());
    }
    const Json firstFacts = Json::parse(pomu::web::VersionFactsJson(nullptr, bytes));
    Check(firstFacts["changedItems"].is_null() &&
          firstFacts["turnOrFormation"] == pageView["turnOrFormation"]);
    // What the page keeps in the browser comes back as anything: shown as a turn in English or
    // as it is. The bytes also stand for the preferred languages the browser gives.
    for (const std::string_view kept :
         {std::string_view(firstFacts["turnOrFormation"].get_ref<const std::string&>()),
          fileName}) {
        Check(Json::parse(pomu::web::ShownTurnJson(kept, pomu::l10n::Language::kEnglish))
                  .is_string());
    }
    Check(pomu::l10n::LanguageNamed(pomu::web::ChosenLanguage(bytes)).has_value());

    // A diff against the same record with one byte changed, where the bytes say: one record's
    // worth of changes, as between two saves, and not hundreds, which would slow the run down.
    Check(pomu::DiffRecords(image, image).empty());
    pomu::RecordImage newer = image;
    if (size >= 3) newer[(data[0] * 256 + data[1]) % pomu::kRecordSize] = data[2];
    const auto changes = pomu::DiffRecords(image, newer);
    Check(pomu::DiffText(changes).size() >= changes.size());
    Check(pomu::DiffJson(fileName, fileName, changes).back() == '\n');

    // The compare view of the two, as the window and the page get it: it marks something
    // exactly when DiffRecords finds a change, and the page's fields keep their number.
    const pomu::RecordCompare compare = pomu::CompareRecords(image, newer);
    Check((compare.changedItems == 0) == changes.empty());
    Check(compare.changedItems <= static_cast<int>(changes.size()));
    std::string newerBytes = bytes;
    if (size >= 3 && static_cast<std::size_t>((data[0] * 256 + data[1]) % pomu::kRecordSize) < size)
        newerBytes[(data[0] * 256 + data[1]) % pomu::kRecordSize] = static_cast<char>(data[2]);
    const Json compared =
        Json::parse(pomu::web::CompareJson(bytes, newerBytes, pomu::l10n::Language::kEnglish));
    // The byte changed beyond a short file's end changes the image above but not these bytes.
    const pomu::RecordCompare ofBytes =
        pomu::CompareRecords(image, pomu::ImageFromBytes(newerBytes));
    Check(compared["summary"].is_string());
    Check(compared["changedItems"] == ofBytes.changedItems);
    Check(compared["cells"].size() == ofBytes.cells.size() &&
          compared["stock"].size() == ofBytes.stock.size());
    const std::string_view olderBytes = bytes;
    Check(Json::parse(pomu::web::VersionFactsJson(&olderBytes, newerBytes))["changedItems"] ==
          ofBytes.changedItems);
    CheckArguments(bytes);
    return 0;
}
