// The floor of a batch report run: for each file, the same file operations as pomu-report
// done as plainly as possible: open the record, one read of 9285 bytes, close; for each of the
// three reports beside it, a look at what the name holds now, then a temporary of the report's
// usual size made beside it and renamed over the report. Usage: pomu-floor-batch FILE...

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

bool WriteAll(int fd, const std::string& text) {
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// What is at the report's name now, as pomu-report looks before it replaces anything.
void LookAt(const std::string& path) {
    const int existing = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (existing < 0) return;
    struct stat status {};
    fstat(existing, &status);
    close(existing);
}

}  // namespace

int main(int argc, char** argv) {
    static const std::string contents[3] = {std::string(2000, 'a'), std::string(1500, 'w'),
                                            std::string(450, 'z')};
    static const char* const extensions[3] = {"DAT", "WPN", "ZST"};
    char buffer[9285];
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const int in = open(argv[i], O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            ++failures;
            continue;
        }
        struct stat status {};
        if (fstat(in, &status) != 0 || read(in, buffer, sizeof buffer) <= 0) ++failures;
        close(in);
        std::string path = argv[i];
        for (int f = 0; f < 3; ++f) {
            path.replace(path.size() - 3, 3, extensions[f]);
            LookAt(path);
            const std::string temporary = path + ".tmp";
            const int out =
                open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (out < 0) {
                ++failures;
                continue;
            }
            const bool written = WriteAll(out, contents[f]);
            if (close(out) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
