// pomu-report's JSON and CSV of records made in the test, in process.

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "export/record_export.h"
#include "record/character_sheet.h"
#include "record/tables.h"
#include "support/record_builder.h"

namespace pomu {
namespace {

// A record byte gives -1..255, which the JSON's tables of loader and weapon texts hold. An
// image changed in code can hold any value: its texts follow the rule of the view's, never
// whatever lies beyond the tables.
TEST(Export, JsonTextsOfIndexesNoRecordByteGives) {
    struct Case {
        std::int32_t index;
        const char* loader;  // the name's JSON
        const char* weapon;
    };
    const Case cases[] = {
        {256, R"({"text":"?256","bytes":"3f323536"})",
         R"({"text":"?256   ","bytes":"3f323536202020"})"},
        {300, R"({"text":"?300","bytes":"3f333030"})",
         R"({"text":"?300   ","bytes":"3f333030202020"})"},
        {-2, R"({"text":"?-2 ","bytes":"3f2d3220"})",
         R"({"text":"?-2    ","bytes":"3f2d3220202020"})"},
        {100000, R"({"text":"?100","bytes":"3f313030"})",
         R"({"text":"?100000","bytes":"3f313030303030"})"},
        {-100000, R"({"text":"?-10","bytes":"3f2d3130"})",
         R"({"text":"?-10000","bytes":"3f2d3130303030"})"},
    };
    for (const Case& c : cases) {
        RecordImage image = RecordBuilder().EmptyEquipment().Image();
        image[LoaderOffset(EquipBase[20])] = c.index;
        image[WeaponIndexOffset(EquipBase[20], 3)] = c.index;
        const std::string json = RecordJson("R", image);
        const std::string index = R"({"index":)" + std::to_string(c.index);
        EXPECT_NE(json.find(R"("loader":)" + index + R"(,"name":)" + c.loader + "}"),
                  std::string::npos)
            << c.index;
        EXPECT_NE(json.find(index + R"(,"count":0,"name":)" + c.weapon + "}]"), std::string::npos)
            << c.index;
    }
}

// A file's name is given as it is; one that is not UTF-8 (Shift-JIS on a POSIX disk) shows
// U+FFFD, so its bytes come beside it in hex, in the record's JSON and in the diff's.
TEST(Export, JsonGivesTheBytesOfANameThatIsNotUtf8) {
    struct Case {
        std::string name;
        const char* bytes;  // nullptr: no bytes field
    };
    const Case cases[] = {
        {"RECORD01.BIN", nullptr},
        {"\xe8\xa8\x98\xe9\x8c\xb2/RECORD01.BIN", nullptr},  // 記録/, UTF-8
        {"\x8b\x4c\x98\x5e/RECORD01.BIN", "8b4c985e2f5245434f524430312e42494e"},  // in Shift-JIS
        {"RECORD\xff.BIN", "5245434f5244ff2e42494e"},
    };
    const RecordImage image = RecordBuilder().Image();
    for (const Case& c : cases) {
        const auto record = nlohmann::json::parse(RecordJson(c.name, image));
        const auto diff = nlohmann::json::parse(DiffJson("RECORD02.BIN", c.name, {}));
        if (c.bytes == nullptr) {
            EXPECT_EQ(record["file"], c.name);
            EXPECT_FALSE(record.contains("fileBytes")) << c.name;
            EXPECT_FALSE(diff.contains("newBytes")) << c.name;
        } else {
            EXPECT_NE(record["file"].get<std::string>().find("\xef\xbf\xbd"), std::string::npos);
            EXPECT_EQ(record["fileBytes"], c.bytes);
            EXPECT_EQ(diff["newBytes"], c.bytes);
        }
        EXPECT_FALSE(diff.contains("oldBytes"));
    }
}

// Times of the history as UTC, to the millisecond, on both sides of 1970 and at the ends of the
// range a time can have.
TEST(Export, UtcTimesOfTheHistory) {
    const struct {
        std::int64_t milliseconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {1797562227123, "2026-12-18T02:50:27.123Z"},
        {951782400000, "2000-02-29T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtcTime(c.milliseconds), c.text) << c.milliseconds;
    for (const std::int64_t end : {INT64_MIN, INT64_MAX}) EXPECT_TRUE(UtcTime(end).ends_with("Z"));
}

// Text cells that a spreadsheet would run as formulas get a ' before them, inside the quotes
// where the cell needs them; the rest of the cell, other texts and numbers stay as they are.
TEST(Export, CsvGuardsTextCellsThatSpreadsheetsRunAsFormulas) {
    struct Case {
        const char* text;  // an operation name, or a file's name
        const char* cell;
    };
    const Case cases[] = {
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@cmd", "'@cmd"},
        {"\tTAB", "'\tTAB"},
        {"\rCR", "\"'\rCR\""},
        {"=a,b", "\"'=a,b\""},
        {"=\"q\"", "\"'=\"\"q\"\"\""},
        {"a=b", "a=b"},
        {" =b", " =b"},
        {"OP", "OP"},
    };
    const std::string formation = ",\xE7\xB7\xA8\xE6\x88\x90,";  // ,編成,
    for (const Case& c : cases) {
        const std::string named =
            RecordCsv("x.BIN", RecordBuilder().OperationName(c.text).Formation().Image());
        EXPECT_EQ(named.substr(0, named.find(formation)), std::string("x.BIN,") + c.cell) << c.text;
        const std::string file = RecordCsv(c.text, RecordBuilder().OperationName("OP").Image());
        EXPECT_EQ(file.substr(0, file.find(",OP,")), c.cell) << c.text;
    }
    // The tables' texts are text cells too; numbers, -1 among them, are not.
    const std::string empty = RecordCsv("x.BIN", RecordBuilder().EmptyEquipment().Image());
    EXPECT_NE(empty.find(",'----,'-------,0,'-------,0,'-------,0,'-------,0\r\n"),
              std::string::npos)
        << empty.substr(0, 300);
    const std::string shortRecord = RecordCsv("x.BIN", ImageFromBytes(""));
    EXPECT_NE(shortRecord.find(",,-1,70,"), std::string::npos) << shortRecord.substr(0, 300);
    EXPECT_EQ(shortRecord.find('\''), std::string::npos) << shortRecord.substr(0, 300);
}

}  // namespace
}  // namespace pomu
