/*
 * Starts the program on either platform, handing RunProgram the arguments without the program's
 * name.
 */
#include "cli/program.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return RunProgram({argv + 1, argv + argc}); }
#else
int main(int argc, char** argv) { return RunProgram({argv + 1, argv + argc}); }
#endif
