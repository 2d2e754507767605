// Writes a few invented save records into a folder, for trying the window and the command
// line: RECORD01.BIN (formation stage), RECORD02.BIN (battle, some empty slots and absent
// abilities) and RECORD03.BIN (a late battle with high levels). Usage: pomu-make-examples DIR
// (--help: the usage)

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_image.h"
#include "support/console.h"
#include "support/program.h"
#include "support/record_builder.h"
#include "text/path_text.h"

namespace {

using pomu::RecordBuilder;

// One character: the level bytes, points made up from the seed values, the loader and four
// weapon slots given as index, count pairs.
void Character(RecordBuilder& r, int i, int ap, int agAa, int ccDef, int sct, int loader,
               const int (&weapons)[8]) {
    r.Levels(i, ap, agAa, ccDef, sct);
    int points[6];
    // The remainder keeps points within 0..199, the same on every run: i = 2, a = 3, ap = 3 gives
    // 74 + 69 + 15 = 158.
    for (int a = 0; a < 6; ++a) points[a] = (i * 37 + a * 23 + ap * 5) % 200;
    r.Points(i, points[0], points[1], points[2], points[3], points[4], points[5]);
    r.Loader(i, loader);
    // The builder counts slots from 1 while the pairs start at 0, so slot 4 takes weapons[6] and
    // weapons[7].
    for (int slot = 0; slot < 4; ++slot)
        r.Weapon(i, slot + 1, weapons[2 * slot], weapons[2 * slot + 1]);
}

void Stock(RecordBuilder& r, int seed) {
    // Both end offsets are included. The seeds 1, 5 and 9 used below give the same offset a
    // different value in each record.
    for (int offset = pomu::kStockFirstOffset; offset <= pomu::kStockLastOffset; ++offset) {
        r.Stock(offset, (offset * 7 + seed) % 40);
    }
}

RecordBuilder Formation() {
    RecordBuilder r;
    // These are the Shift-JIS bytes of the text in the comment. A hex escape swallows every hex
    // digit after it, so the literal is split before the "D": \x92D would be read as one escape,
    // too large for a char.
    r.OperationName(
        "\x96k\x95\xFB\x8A\xEE\x92n\x92"
        "D\x8A\xD2\x8D\xEC\x90\xED");  // 北方基地奪還作戦
    r.Formation();
    r.Comment(
        "\x8F\x89\x8A\xFA\x95\xD2\x90\xAC\x81"
        "B\x91S\x88\xF5\x8Fo\x8C\x82\x89\xC2"
        "\x94\x5C\x81"
        "A\x95\xE2\x8B\x8B\x82\xCD\x8F\x5C\x95\xAA\x81"
        "B");  // 初期編成。…
    for (int i = 0; i < 21; ++i) {
        // Slots 1 and 2 vary with the character and the other two are alike for all: i = 20 gives
        // the pairs 0, 30 and 10, 4, then 255, 0 twice.
        const int weapons[8] = {i % 20, 10 + i, (i * 3) % 50, 4, 255, 0, 255, 0};
        // In the two level bytes made with |, the high four bits stay fixed and the low ones vary:
        // i = 5 gives ap 2, 0x12, 0x21, sct 2 and loader 5.
        Character(r, i, 1 + i % 4, 0x10 | (i % 3), 0x20 | (i % 2), i % 3, i % 8, weapons);
    }
    Stock(r, 1);
    return r;
}

RecordBuilder Battle() {
    RecordBuilder r;
    r.OperationName("\x8C\x8E\x96\xCA\x8D~\x89\xBA\x8D\xEC\x90\xED");  // 月面降下作戦
    r.Battle(11);
    r.Comment(
        "\x91\xE6\x82Q\x94g\x93\x9E\x92\x85\x82\xDC\x82\xC5\x8E\x9D\x82\xBF\x82\xB1"
        "\x82\xBD\x82\xA6\x82\xE9\x82\xB1\x82\xC6\x81"
        "c");  // 第２波到着まで持ちこたえること…
    for (int i = 0; i < 21; ++i) {
        // True for i = 4, 9, 14 and 19, so four of the 21 characters take the other values below.
        const bool rookie = i % 5 == 4;
        // Slot 2 depends on rookie and slot 3 on whether i is odd, so the two mix: i = 4 has 255,
        // 0 in slots 2 and 4, while i = 9 has it in slots 2, 3 and 4.
        const int weapons[8] = {(i * 7) % 57,
                                2 + i % 9,
                                rookie ? 255 : 21 + i % 4,
                                rookie ? 0 : 6,
                                i % 2 ? 255 : 54,
                                i % 2 ? 0 : 2,
                                255,
                                0};
        Character(r, i, rookie ? 15 : 3 + i % 5, rookie ? 0x2F : 0x34, rookie ? 0x4F : 0x53, i % 6,
                  rookie ? 255 : 8 + i % 4, weapons);
    }
    Stock(r, 5);
    return r;
}

RecordBuilder LateBattle() {
    RecordBuilder r;
    r.OperationName("\x8D\xC5\x8FI\x8C\x88\x90\xED");  // 最終決戦
    r.Battle(39).Byte(pomu::kPhaseFlagOffset, 2);
    r.Comment(
        "\x82\xB1\x82\xB1\x82\xDC\x82\xC5\x97\x88\x82\xBD\x81"
        "B\x82\xA0\x82\xC6\x82\xCD"
        "\x8F\x9F\x82\xC2\x82\xBE\x82\xAF\x81I");  // ここまで来た。あとは勝つだけ！
    for (int i = 0; i < 21; ++i) {
        // Unlike in the other two records, no slot gets 255, 0 here. The first index runs over
        // 28..47 and the second over 40..50.
        const int weapons[8] = {28 + i % 20, 12, 40 + i % 11, 8, 17, 99, 55, 1};
        Character(r, i, 9 + i % 4, 0x77, 0x67, 0x06 + i % 2, i % 12, weapons);
    }
    Stock(r, 9);
    return r;
}

constexpr std::string_view kUsage =
    "Usage: pomu-make-examples DIR\n"
    "\n"
    "Writes three invented save records into the folder DIR (made when it is not there):\n"
    "RECORD01.BIN at the formation stage, RECORD02.BIN in a battle, RECORD03.BIN late in one.\n"
    "\n"
    "  --help             show this help\n";

}  // namespace

int RunProgram(const std::vector<std::filesystem::path>& arguments) {
    // With no argument this is empty, matches neither help option and falls through to the usage
    // error.
    const std::string first = arguments.empty() ? std::string() : pomu::Utf8(arguments.front());
    if (first == "--help" || first == "-h") {
        pomu::WriteText(pomu::Stream::kOut, kUsage);
        return 0;
    }
    // An option is never taken for a folder's name.
    if (arguments.size() != 1 || (first.size() > 1 && first.front() == '-')) {
        // No argument or more than one ends here too, with status 2, apart from the 1 of a failed
        // write. A lone "-" passes as a folder, since an option needs a second character.
        pomu::WriteText(pomu::Stream::kErr, "Usage: pomu-make-examples DIR\n");
        return 2;
    }
    const std::filesystem::path& folder = arguments.front();
    std::error_code error;
    // With an error_code a failure does not throw. The code is not read: the result rests on the
    // WriteTo calls.
    std::filesystem::create_directories(folder, error);
    // && stops at the first record that fails: the later ones are not built, and those already
    // written stay in the folder.
    const bool ok = Formation().WriteTo(folder / "RECORD01.BIN") &&
                    Battle().WriteTo(folder / "RECORD02.BIN") &&
                    LateBattle().WriteTo(folder / "RECORD03.BIN");
    if (!ok) {
        pomu::WriteText(pomu::Stream::kErr,
                        "pomu-make-examples: cannot write into " + pomu::Utf8(folder) + "\n");
        return 1;
    }
    return 0;
}
