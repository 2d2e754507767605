// Writes a few invented save records into a folder, for trying the window and the command
// line: RECORD01.BIN (formation stage), RECORD02.BIN (battle, some empty slots and absent
// abilities) and RECORD03.BIN (a late battle with high levels). Usage: pomu-make-examples DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kRecordSize = 9285;

class Record {
  public:
    Record() : bytes_(kRecordSize, '\0') {}
    void Set(std::size_t offset, int value) { bytes_.at(offset) = static_cast<char>(value); }
    void Text(std::size_t offset, std::string_view text) {
        for (std::size_t k = 0; k < text.size(); ++k) bytes_.at(offset + k) = text[k];
    }
    void Character(int i, int ap, int agAa, int ccDef, int sct, int loader,
                   const int (&weapons)[8]) {
        const std::size_t level = 47 + 10 * i, points = 8682 + 8 * i, equip = 696 + 46 * i;
        Set(level, ap);
        Set(level + 1, agAa);
        Set(level + 2, ccDef);
        Set(level + 3, sct);
        for (int a = 0; a < 6; ++a) Set(points + a, (i * 37 + a * 23 + ap * 5) % 200);
        Set(equip, loader);
        for (int slot = 0; slot < 4; ++slot) {
            Set(equip + 4 + 3 * slot, weapons[2 * slot]);
            Set(equip + 5 + 3 * slot, weapons[2 * slot + 1]);
        }
    }
    void Stock(int seed) {
        for (std::size_t offset = 8924; offset <= 8999; ++offset) {
            Set(offset, static_cast<int>((offset * 7 + seed) % 40));
        }
    }
    bool Write(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        return static_cast<bool>(out);
    }

  private:
    std::string bytes_;
};

Record Formation() {
    Record r;
    r.Text(4,
           "\x96k\x95\xFB\x8A\xEE\x92n\x92"
           "D\x8A\xD2\x8D\xEC\x90\xED");  // 北方基地奪還作戦
    r.Set(30, 0);
    r.Text(9204,
           "\x8F\x89\x8A\xFA\x95\xD2\x90\xAC\x81"
           "B\x91S\x88\xF5\x8Fo\x8C\x82\x89\xC2"
           "\x94\x5C\x81"
           "A\x95\xE2\x8B\x8B\x82\xCD\x8F\x5C\x95\xAA\x81"
           "B");  // 初期編成。…
    for (int i = 0; i < 21; ++i) {
        const int weapons[8] = {i % 20, 10 + i, (i * 3) % 50, 4, 255, 0, 255, 0};
        r.Character(i, 1 + i % 4, 0x10 | (i % 3), 0x20 | (i % 2), i % 3, i % 8, weapons);
    }
    r.Stock(1);
    return r;
}

Record Battle() {
    Record r;
    r.Text(4, "\x8C\x8E\x96\xCA\x8D~\x89\xBA\x8D\xEC\x90\xED");  // 月面降下作戦
    r.Set(28, 11);
    r.Set(30, 1);
    r.Text(9204,
           "\x91\xE6\x82Q\x94g\x93\x9E\x92\x85\x82\xDC\x82\xC5\x8E\x9D\x82\xBF\x82\xB1"
           "\x82\xBD\x82\xA6\x82\xE9\x82\xB1\x82\xC6\x81"
           "c");  // 第２波到着まで持ちこたえること…
    for (int i = 0; i < 21; ++i) {
        const bool rookie = i % 5 == 4;
        const int weapons[8] = {(i * 7) % 57,
                                2 + i % 9,
                                rookie ? 255 : 21 + i % 4,
                                rookie ? 0 : 6,
                                i % 2 ? 255 : 54,
                                i % 2 ? 0 : 2,
                                255,
                                0};
        r.Character(i, rookie ? 15 : 3 + i % 5, rookie ? 0x2F : 0x34, rookie ? 0x4F : 0x53, i % 6,
                    rookie ? 255 : 8 + i % 4, weapons);
    }
    r.Stock(5);
    return r;
}

Record LateBattle() {
    Record r;
    r.Text(4, "\x8D\xC5\x8FI\x8C\x88\x90\xED");  // 最終決戦
    r.Set(28, 39);
    r.Set(30, 2);
    r.Text(9204,
           "\x82\xB1\x82\xB1\x82\xDC\x82\xC5\x97\x88\x82\xBD\x81"
           "B\x82\xA0\x82\xC6\x82\xCD"
           "\x8F\x9F\x82\xC2\x82\xBE\x82\xAF\x81I");  // ここまで来た。あとは勝つだけ！
    for (int i = 0; i < 21; ++i) {
        const int weapons[8] = {28 + i % 20, 12, 40 + i % 11, 8, 17, 99, 55, 1};
        r.Character(i, 9 + i % 4, 0x77, 0x67, 0x06 + i % 2, i % 12, weapons);
    }
    r.Stock(9);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: pomu-make-examples DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool ok = Formation().Write(folder / "RECORD01.BIN") &&
                    Battle().Write(folder / "RECORD02.BIN") &&
                    LateBattle().Write(folder / "RECORD03.BIN");
    if (!ok) {
        std::cerr << "pomu-make-examples: cannot write into " << folder.string() << "\n";
        return 1;
    }
    return 0;
}
