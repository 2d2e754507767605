#pragma once

// What makes the window a desktop application: its command line, answered before any display
// is needed; its icon, desktop entry and Qt's own texts in Japanese; a word when no Japanese
// font is installed.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "l10n/language.h"

namespace desktop {

inline constexpr const char* kApplicationId = "org.pomu.Pomu";

// What the command line asks the window to open.
struct StartRequest {
    QString path;                        // PATH: a folder or a record; empty when none was given
    QString compareOlder, compareNewer;  // --compare OLD NEW; empty when not given
    QString historyOf;                   // --history RECORD; empty when not given
    pomu::l10n::Language language = pomu::l10n::Language::kJapanese;  // --lang, else the user's
};

// Reads the command line: an exit status when the program ends here (--help, --version, a wrong
// command line), else nothing, with what to open in `start`.
std::optional<int> AnswerCommandLine(int argc, char** argv, StartRequest& start);

// pomu's texts and Qt's own in `language` from now on (in the application that exists).
void UseLanguage(pomu::l10n::Language language);

// The desktop entry's name, and the texts in `language`.
void BecomeDesktopApplication(pomu::l10n::Language language);

// The application's icon, from the icon theme and built in, on every window: looked up and
// decoded after the main window's first paint, which does not need it.
void GiveTheWindowsTheirIcon();

// Tells of an error that ends the program where the user sees it: a program of the window kind
// on Windows has no standard error, so there it is a message box (elsewhere nothing more than
// standard error, which the caller writes). One file per system (Desktop_windows.cpp,
// Desktop_posix.cpp).
void ShowFatalError(const QString& message);

// Nothing when a font with Japanese letters is installed; else what to tell the user, once,
// in Japanese and in English.
std::optional<QString> MissingJapaneseFont();

// When no font with Japanese letters is installed: says so on standard error, and in a message
// box over the window once the window shows.
void TellOfAMissingJapaneseFont(QWidget* window);

}  // namespace desktop
