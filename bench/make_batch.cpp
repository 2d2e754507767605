// Writes N varied records RECORD00000.BIN ... into a folder, for the batch benchmark.
// Usage: pomu-make-batch DIR N

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: pomu-make-batch DIR N\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int count = std::stoi(argv[2]);
    std::filesystem::create_directories(folder);
    std::string bytes(9285, '\0');
    for (int n = 0; n < count; ++n) {
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            bytes[k] = static_cast<char>((k * 31 + n * 7 + (k >> 5)) & 0xFF);
        }
        bytes.replace(4, 8, "BATCH\0\0\0", 8);
        char name[32];
        std::snprintf(name, sizeof name, "RECORD%05d.BIN", n);
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), bytes.size());
    }
    return 0;
}
