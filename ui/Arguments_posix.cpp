#include <filesystem>

#include "ui/Arguments.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Controls.h"

namespace desktop {

// The arguments are bytes, as the file system's names are.
QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << paths::FromPath(std::filesystem::path(argv[i]));
    return arguments;
}

}  // namespace desktop
