/*
 * Builds the ability and equipment reports from a record image and carries out the whole run from
 * opened record to three files. WriteReports creates the first two report files before it reads
 * the record, builds both texts in memory, writes and closes them, and only then hands the image
 * on for the stock report. Each step returns at its first failure, so the order of the steps
 * decides which files a failed run has touched. The record's identity goes to every Create call.
 */
#include "reports/report_run.h"

#include <string_view>
#include <utility>

#include "record/character_sheet.h"
#include "record/record_file.h"
#include "record/tables.h"
#include "reports/character_lines.h"
#include "reports/line_writer.h"
#include "reports/stock_report.h"
#include "reports/text_report_file.h"

namespace pomu {

namespace {

constexpr std::string_view kAbilityHeader =
    "NAME    AP         AG          AA          CC          DEF         SCT";
constexpr std::string_view kEquipmentHeader =
    "NAME    LD    WP1           WP2           WP3           WP4 ";
constexpr std::string_view kFormation = "   \x95\xD2\x90\xAC";   // "   編成"
constexpr std::string_view kTurnSuffix = " \x83^\x81[\x83\x93";  // " ターン"
constexpr std::string_view kCommentTitle = "\xBA\xD2\xDD\xC4";   // ｺﾒﾝﾄ

// A record's text in a report: a 0x0A byte in it ends a line like any other line end.
void AppendRecordText(std::string& out, std::string_view text, LineEnd lineEnd) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last piece end is npos, and substr clips the huge count to what is left. "a\nb"
        // gives "a", a line end, "b"; a text without 0x0A is appended whole. Searching by byte is
        // sound in Shift-JIS, whose second bytes are never 0x0A.
        out += text.substr(start, end - start);
        if (end == std::string_view::npos) return;
        out += LineEndText(lineEnd);
        start = end + 1;
    }
}

// Line 1 of both reports: the operation name, then formation or the turn.
std::string OperationLine(const RecordImage& image, LineEnd lineEnd) {
    std::string line;
    AppendRecordText(line, OperationName(image), lineEnd);
    if (const auto turn = ShownTurn(image)) {
        line += "   ";
        line += std::to_string(*turn);
        line += kTurnSuffix;
    } else {
        line += kFormation;
    }
    line += LineEndText(lineEnd);
    return line;
}

}  // namespace

CharacterReports BuildCharacterReports(const RecordImage& image, LineEnd lineEnd) {
    CharacterReports reports;
    reports.ability.reserve(2200);
    reports.equipment.reserve(1700);
    const std::string operationLine = OperationLine(image, lineEnd);
    {
        // The block ends both writers before the comment is appended to the ability string
        // directly.
        LineWriter ability(reports.ability, lineEnd);
        LineWriter equipment(reports.equipment, lineEnd);
        (ability << operationLine << kAbilityHeader).EndLine();
        (equipment << operationLine << kEquipmentHeader).EndLine();
        const auto sheets = DecodeCharacterSheets(image);
        // One pass feeds both reports, each row starting with the roster name; WriteCharacterLines
        // gets both writers and one sheet.
        for (int character = 0; character < kCharacterCount; ++character) {
            ability << RosterNames[character] << ' ';
            equipment << RosterNames[character] << ' ';
            WriteCharacterLines(sheets[character], ability, equipment);
        }
        ability.EndLine();
        (ability << kCommentTitle).EndLine();
    }
    AppendRecordText(reports.ability, RecordComment(image), lineEnd);
    reports.ability += LineEndText(lineEnd);
    return reports;
}

Result WriteReports(const ReportPaths& paths) {
    auto record = OpenRecord(paths.input);
    if (!record) return {Outcome::kRecordNotFound, record.error()};
    return WriteReports(std::move(*record), paths);
}

Result WriteReports(SystemFile record, const ReportPaths& paths, BatchReports* batch) {
    // Comes before any Create, so that the batch knows the current record when the report paths
    // are passed to it.
    if (batch != nullptr) batch->Begin(paths.input, record.Identity());
    TextReportFile ability;
    if (const Result created = ability.Create(paths.ability, record.Identity(), batch);
        !created.Succeeded()) {
        return created;
    }
    TextReportFile equipment;
    if (const Result created = equipment.Create(paths.equipment, record.Identity(), batch);
        !created.Succeeded()) {
        // The ability file has been created but nothing written to it yet; closing it here is what
        // leaves it empty.
        ability.Close();
        return created;
    }
    RecordImage image;  // filled whole by the read (not zeroed first: it is 37 KB)
    const Expected<void> read = ReadRecordImageInto(record, image);
    // Taken before the record is closed, as the stock report still needs it afterwards.
    const FileIdentity identity = record.Identity();
    record.Close();  // its result is of no interest
    // Tested only after the record is closed, so that both outcomes release it.
    if (!read) {     // a record read in part is no record: nothing of it is written
        ability.Discard();
        equipment.Discard();
        return {Outcome::kRecordNotFound, read.error()};
    }
    const CharacterReports reports = BuildCharacterReports(image, LineEnd::kCrLf);
    ability.Write(reports.ability);
    equipment.Write(reports.equipment);
    // Both files are closed before either result is looked at, so a failure of the first does not
    // leave the second open. If both fail, the ability report's result is returned.
    const Result abilityClosed = ability.Close();
    const Result equipmentClosed = equipment.Close();
    if (!abilityClosed.Succeeded()) return abilityClosed;
    if (!equipmentClosed.Succeeded()) return equipmentClosed;
    return WriteStockReport(image, paths.stock, identity, batch);
}

}  // namespace pomu
