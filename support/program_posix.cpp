/*
 * Makes paths of the arguments behind argv[0]; RunProgram's result becomes the exit status.
 */
#include "support/program.h"

int main(int argc, char** argv) { return RunProgram({argv + 1, argv + argc}); }
