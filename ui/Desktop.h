#pragma once

// What makes the window a desktop application: its command line, answered before any display
// is needed; its icon, desktop entry and Qt's own texts in Japanese; a word when no Japanese
// font is installed.

#include <QString>
#include <optional>

namespace desktop {

inline constexpr const char* kApplicationId = "org.pomu.Pomu";

// Reads the command line: an exit status when the program ends here (--help, --version, a wrong
// command line), else nothing, with the PATH to open (empty when none was given).
std::optional<int> AnswerCommandLine(int argc, char** argv, QString& path);

// The window icon, the desktop entry's name, and Qt's own texts in Japanese where installed.
void BecomeDesktopApplication();

// Nothing when a font with Japanese letters is installed; else what to tell the user, once.
std::optional<QString> MissingJapaneseFont();

}  // namespace desktop
