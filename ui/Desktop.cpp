#include "ui/Desktop.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "l10n/language.h"
#include "reports/report_paths.h"
#include "support/console.h"
#include "ui/Arguments.h"
#include "ui/disk/FileSystem.h"
#include "ui/path/PathText.h"
#include "ui/vcl/Controls.h"

namespace desktop {

namespace {

// How long the command line waits for the file system to say whether PATH exists. Within it a
// path that does not exist ends the program as a wrong command line; a path on a mount that
// does not answer is left for the window to examine, off its thread, once it shows.
constexpr std::chrono::seconds kPathPatience{2};

void Print(pomu::Stream stream, const QString& text) {
    pomu::WriteText(stream, text.toStdString());
}

// The given path when it exists; else the name in its folder that differs from it only in
// letter case (record07.bin for RECORD07.BIN), found as the path step finds a record; else
// nothing.
std::optional<std::filesystem::path> Existing(const std::filesystem::path& given) {
    pomu::FolderNames folder;
    std::filesystem::path found = pomu::FindIgnoringAsciiCase(given, folder);
    if (found.empty()) return std::nullopt;
    return found;
}

// A path of the command line as the file system answers for it: what it names, and whether
// that is a folder.
struct Examined {
    std::optional<std::filesystem::path> existing;
    bool isFolder = false;
};

Examined Examine(const std::filesystem::path& given) {
    Examined examined{Existing(given)};
    std::error_code error;
    examined.isFolder =
        examined.existing && std::filesystem::is_directory(*examined.existing, error);
    return examined;
}

// Examines the path off this thread for up to kPathPatience: a path on a mount that never
// answers is left to the window, which shows first and examines it off its thread. The file
// system's thread that examines it is not waited for beyond that.
std::optional<Examined> ExamineInTime(const std::filesystem::path& given) {
    disk::FileSystem files;
    auto answer = std::make_shared<std::promise<Examined>>();
    std::future<Examined> examined = answer->get_future();
    const QString path = paths::FromPath(given);
    files.Post({"command line", paths::FromPath(given.parent_path()), path, {}},
               [answer, given] { answer->set_value(Examine(given)); });
    if (examined.wait_for(kPathPatience) != std::future_status::ready) return std::nullopt;
    Examined result = examined.get();
    // The lane's thread has handed the answer over and is ending its work: once it has, the
    // file system joins it as it goes (there is no event queue yet to let go of it later).
    while (files.Working()) std::this_thread::yield();
    return result;
}

// The options every Qt program takes (QApplication reads them from the command line itself),
// so that `pomu -style Fusion RECORD01.BIN` works as with any Qt program.
struct QtOption {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", "QPA plugin to draw with (xcb, wayland, offscreen...)."},
    {"platformpluginpath", "path", "Path to the platform plugins."},
    {"platformtheme", "theme", "Platform theme."},
    {"plugin", "plugin", "Additional plugins to load, can be specified multiple times."},
    {"qwindowgeometry", "geometry", "Window geometry for the main window, like 100x100+50+50."},
    {"qwindowicon", "icon", "Default window icon."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", nullptr, "Sets the layout direction to right-to-left."},
    {"session", "session", "Restores the application from an earlier session."},
    {"display", "display", "X11: display name, overrides $DISPLAY."},
    {"name", "name", "X11: instance name according to ICCCM 4.1.2.5."},
    {"nograb", nullptr, "X11: do not grab the mouse (useful in debuggers)."},
    {"dograb", nullptr, "X11: grab the mouse even when running in a debugger."},
    {"visual", "id", "X11: ID of the X11 Visual to use."},
    {"geometry", "geometry", "X11: alias for -qwindowgeometry."},
    {"icon", "icon", "X11: alias for -qwindowicon."},
    {"title", "title", "X11: alias for -qwindowtitle."},
    {"style", "style", "The widget style (Fusion, Windows...)."},
    {"stylesheet", "stylesheet", "A style sheet file for the widgets."},
    {"widgetcount", nullptr, "Prints the number of widgets left undestroyed at the end."},
    {"qmljsdebugger", "value", "Activates the QML/JS debugger on a port (port:1234[,block])."},
};

// A text of the command line in the language of the program.
QString Tr(const char* text) { return QCoreApplication::translate("pomu", text); }

// pomu's options and Qt's, the latter shown only in the help of --help-all; the help in the
// language of the translators installed.
void AddOptions(QCommandLineParser& parser, bool showQtOptions) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
        "pomu", "Shows Tessaline For WIN save records and writes their reports.")));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        Tr(QT_TRANSLATE_NOOP("pomu",
                             "A folder to open, or a record to open its folder with, the "
                             "record selected and shown.")),
        QStringLiteral("[PATH]"));
    parser.addOption(QCommandLineOption(
        QStringLiteral("compare"),
        Tr(QT_TRANSLATE_NOOP("pomu",
                             "pomu --compare OLD NEW: opens the compare window of two "
                             "records, OLD the older, showing what changed from OLD to NEW."))));
    parser.addOption(QCommandLineOption(
        QStringLiteral("history"),
        Tr(QT_TRANSLATE_NOOP("pomu",
                             "pomu --history RECORD: opens the history window of a "
                             "record: every version of it that pomu has seen."))));
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        Tr(QT_TRANSLATE_NOOP("pomu",
                             "Speaks LANGUAGE: ja (Japanese) or en (English); else the "
                             "language of POMU_LANG or the system's.")),
        QStringLiteral("LANGUAGE")));
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name),
                                  QString::fromLatin1(qt.description));
        if (qt.value != nullptr) option.setValueName(QString::fromLatin1(qt.value));
        if (!showQtOptions) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// What is wrong with the number of paths for the options given; empty when nothing is.
QString WrongPathCount(bool compare, bool history, qsizetype paths) {
    if (compare && history)
        return Tr(QT_TRANSLATE_NOOP("pomu", "give --compare or --history, not both"));
    if (compare && paths != 2)
        return Tr(QT_TRANSLATE_NOOP("pomu", "--compare takes two records, OLD and NEW"));
    if (history && paths != 1) return Tr(QT_TRANSLATE_NOOP("pomu", "--history takes one record"));
    if (!compare && paths > 1) return Tr(QT_TRANSLATE_NOOP("pomu", "give at most one PATH"));
    return {};
}

// A path given, as the window opens it (absolute, as the file system names it), or what is
// wrong with it; with `recordOnly`, a folder is.
struct Given {
    QString path;
    QString wrong;
};

Given FindGiven(const QString& path, bool recordOnly) {
    // Through the file system's own names: Qt's would lose a name that is not UTF-8.
    const std::filesystem::path given = paths::ToPath(path);
    const QString missing =
        Tr(QT_TRANSLATE_NOOP("pomu", "%1: no such file or folder")).arg(paths::ShownPath(given));
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(given, error).lexically_normal();
    if (error) return {{}, missing};
    const std::optional<Examined> answer = ExamineInTime(absolute);  // none: not in time
    if (answer && !answer->existing) return {{}, missing};
    if (recordOnly && answer && answer->isFolder) {
        return {{},
                Tr(QT_TRANSLATE_NOOP("pomu", "%1: a folder, not a record"))
                    .arg(paths::ShownPath(given))};
    }
    return {paths::FromPath(answer ? *answer->existing : absolute), {}};
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, StartRequest& start) {
    // A plain core application: no display is opened for --help or --version.
    QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pomu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POMU_VERSION));
    const QStringList arguments = ProgramArguments(argc, argv);
    const auto wrong = [](const QString& message) {
        Print(pomu::Stream::kErr,
              Tr(QT_TRANSLATE_NOOP("pomu", "pomu: %1\nTry 'pomu --help' for more information.\n"))
                  .arg(message));
        return 2;
    };
    // The language first, so that the help and the messages speak it.
    QCommandLineParser language;
    AddOptions(language, false);
    const bool parsed = language.parse(arguments);
    const QString asked = language.value(QStringLiteral("lang"));
    const auto named = pomu::l10n::LanguageNamed(asked.toStdString());
    start.language = pomu::l10n::UserLanguage(named);
    UseLanguage(start.language);
    if (!asked.isEmpty() && !named) {
        return wrong(Tr(QT_TRANSLATE_NOOP("pomu", "--lang takes ja or en")));
    }
    QCommandLineParser parser;
    AddOptions(parser, false);
    if (!parsed || !parser.parse(arguments)) return wrong(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        Print(pomu::Stream::kOut, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser withQt;
        AddOptions(withQt, true);
        Print(pomu::Stream::kOut, withQt.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(pomu::Stream::kOut,
              QStringLiteral("pomu %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList paths = parser.positionalArguments();
    const bool compare = parser.isSet(QStringLiteral("compare"));
    const bool history = parser.isSet(QStringLiteral("history"));
    if (const QString count = WrongPathCount(compare, history, paths.size()); !count.isEmpty()) {
        return wrong(count);
    }
    QStringList found;
    for (const QString& path : paths) {
        const Given given = FindGiven(path, compare || history);
        if (!given.wrong.isEmpty()) return wrong(given.wrong);
        found << given.path;
    }
    if (compare) {
        start.compareOlder = found[0];
        start.compareNewer = found[1];
    } else if (history) {
        start.historyOf = found[0];
    } else if (!found.isEmpty()) {
        start.path = found.front();
    }
    return std::nullopt;
}

void UseLanguage(pomu::l10n::Language language) {
    QCoreApplication* application = QCoreApplication::instance();
    // The language chosen before gives way.
    for (QTranslator* before : application->findChildren<QTranslator*>(
             QStringLiteral("pomu translator"), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(before);
        delete before;
    }
    const QString code = QString::fromLatin1(pomu::l10n::CodeOf(language));
    const auto install = [application](const std::function<bool(QTranslator&)>& load) {
        auto* translator = new QTranslator(application);
        translator->setObjectName(QStringLiteral("pomu translator"));
        if (load(*translator)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    };
    // pomu's own texts, built in.
    install([&code](QTranslator& t) { return t.load(QStringLiteral(":/i18n/pomu_") + code); });
    // Qt's own texts (the boxes' context menus, standard buttons, the command line's help) in
    // the same language: the system's where it has them, else those built in (Windows).
    install([&code](QTranslator& t) {
        const QString qtTexts = QStringLiteral("qtbase_") + code;
        return t.load(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
               t.load(qtTexts, QStringLiteral(":/translations"));
    });
}

void BecomeDesktopApplication(pomu::l10n::Language language) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    UseLanguage(language);
}

void GiveTheWindowsTheirIcon() {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(kApplicationId));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/org.pomu.Pomu-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

std::optional<QString> MissingJapaneseFont() {
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return std::nullopt;
    // In English first, since without a Japanese font the Japanese below shows as empty boxes.
    return QStringLiteral(
        "No Japanese font found: Japanese texts show as boxes. "
        "Install one, e.g. sudo apt install fonts-ipafont-gothic\n"
        "日本語のフォントが見つかりません。日本語の文字は四角で表示されます。"
        "日本語のフォントを入れてください（例: sudo apt install fonts-ipafont-gothic）。");
}

void TellOfAMissingJapaneseFont(QWidget* window) {
    const auto missing = MissingJapaneseFont();
    if (!missing) return;
    std::fprintf(stderr, "pomu: %s\n", missing->toUtf8().constData());
    // Over the window once it shows; captioned in letters any font has.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("pomu"), *missing,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("MissingJapaneseFont"));
    QTimer::singleShot(0, box, [box] { box->open(); });
}

}  // namespace desktop
