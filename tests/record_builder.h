#pragma once

// Builds save records in memory for the tests: a zero-filled 9285-byte record whose fields
// are set by offset, written to a real file when a test needs one.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "record_image.h"

namespace pomu::test {

class RecordBuilder {
  public:
    explicit RecordBuilder(std::size_t size = kRecordSize) : bytes_(size, '\0') {}

    RecordBuilder& Byte(std::size_t offset, int value) {
        bytes_.at(offset) = static_cast<char>(value);
        return *this;
    }
    RecordBuilder& Text(std::size_t offset, std::string_view text) {
        for (std::size_t k = 0; k < text.size(); ++k) bytes_.at(offset + k) = text[k];
        return *this;
    }
    RecordBuilder& Formation() { return Byte(30, 0); }
    RecordBuilder& Battle(int turnCounter) { return Byte(30, 1).Byte(28, turnCounter); }

    // Level bytes +0..+3 of a character's level block.
    RecordBuilder& Levels(int character, int ap, int agAa, int ccDef, int sct) {
        const std::size_t base = 47 + 10 * character;
        return Byte(base, ap).Byte(base + 1, agAa).Byte(base + 2, ccDef).Byte(base + 3, sct);
    }
    RecordBuilder& Points(int character, int ap, int ag, int aa, int cc, int def, int sct) {
        const std::size_t base = 8682 + 8 * character;
        return Byte(base, ap)
            .Byte(base + 1, ag)
            .Byte(base + 2, aa)
            .Byte(base + 3, cc)
            .Byte(base + 4, def)
            .Byte(base + 5, sct);
    }
    // The loader and weapon slot (1..4) of a character's equipment block.
    RecordBuilder& Loader(int character, int index) { return Byte(696 + 46 * character, index); }
    RecordBuilder& Weapon(int character, int slot, int index, int count) {
        const std::size_t base = 696 + 46 * character + 4 + 3 * (slot - 1);
        return Byte(base, index).Byte(base + 1, count);
    }
    // Every character without loader and weapons, as in a fresh roster.
    RecordBuilder& EmptyEquipment() {
        for (int c = 0; c < 21; ++c) {
            Loader(c, 255);
            for (int slot = 1; slot <= 4; ++slot) Weapon(c, slot, 255, 0);
        }
        return *this;
    }

    const std::string& Bytes() const { return bytes_; }
    RecordImage Image() const { return ImageFromBytes(bytes_); }

    void WriteTo(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    }

  private:
    std::string bytes_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh empty folder below the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("pomu-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace pomu::test
