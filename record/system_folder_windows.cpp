#include "record/system_folder.h"

namespace pomu {

bool AppendFolderEntryNames(const std::filesystem::path& folder, std::wstring& names,
                            std::error_code& error) {
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names += it->path().filename().native();
        names += L'\0';
    }
    return !error;
}

}  // namespace pomu
