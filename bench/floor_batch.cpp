// The floor of a batch report run: for each file, the same file operations as pomu-report
// done as plainly as possible: read 9285 bytes, write three files of the reports' usual sizes
// beside it, each to a temporary renamed over the report, close. Usage: pomu-floor-batch FILE...

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    static const std::string contents[3] = {std::string(2000, 'a'), std::string(1500, 'w'),
                                            std::string(450, 'z')};
    static const char* const extensions[3] = {"DAT", "WPN", "ZST"};
    char buffer[9285];
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::FILE* in = std::fopen(argv[i], "rb");
        if (in == nullptr) {
            ++failures;
            continue;
        }
        if (std::fread(buffer, 1, sizeof buffer, in) == 0) ++failures;
        std::fclose(in);
        std::string path = argv[i];
        for (int f = 0; f < 3; ++f) {
            path.replace(path.size() - 3, 3, extensions[f]);
            const std::string temporary = path + ".tmp";
            std::FILE* out = std::fopen(temporary.c_str(), "wb");
            if (out == nullptr) {
                ++failures;
                continue;
            }
            std::fwrite(contents[f].data(), 1, contents[f].size(), out);
            if (std::fclose(out) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
