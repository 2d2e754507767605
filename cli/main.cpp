// pomu-report: writes the three reports of each record named on the command line, or prints
// what the window would show of it (--view), or the records as JSON Lines or CSV, or what
// changed between two records (--diff). The program is cli/batch.h's RunReport on the console.

#include <iostream>

#include "cli/batch.h"
#include "l10n/language.h"
#include "record/system_file.h"
#include "support/program.h"

int RunProgram(const std::vector<std::filesystem::path>& arguments) {
    pomu::TellOfFileSizeLimits();
    return pomu::cli::RunReport(arguments, pomu::l10n::UserLanguage(), pomu::WriteText, std::cin,
                                pomu::StandardOutputFailure);
}
