// pomu-report's JSON and CSV of records made in the test, in process.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cli/record_export.h"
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

}  // namespace
}  // namespace pomu
