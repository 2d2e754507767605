#pragma once

// Where the history of records is kept: the file that the environment variable POMU_HISTORY
// names (for tests and portable use), else history.sqlite in the user's data folder
// (~/.local/share/pomu, or $XDG_DATA_HOME/pomu, on Linux; %LOCALAPPDATA%\pomu on Windows). One
// file per system (history_location_posix.cpp, history_location_windows.cpp).

#include <filesystem>

namespace pomu {

// Empty when no folder for it is known (no home folder).
std::filesystem::path HistoryFile();

}  // namespace pomu
