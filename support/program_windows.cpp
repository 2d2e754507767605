/*
 * Makes paths of the wide arguments; RunProgram's result becomes the exit status.
 */
#include "support/program.h"

int wmain(int argc, wchar_t** argv) { return RunProgram({argv + 1, argv + argc}); }
