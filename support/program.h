#pragma once

// The entry point of pomu's command-line programs: program.cpp defines main (wmain on Windows)
// and hands the arguments, without the program's name, to RunProgram, which each program
// defines. Arguments arrive as the platform's own file names: UTF-16 on Windows, bytes elsewhere,
// so that any file name reaches the file system unchanged.

#include <filesystem>
#include <vector>

int RunProgram(const std::vector<std::filesystem::path>& arguments);
