#include "ui/Desktop.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <filesystem>
#include <system_error>

#include "reports/report_paths.h"
#include "support/console.h"
#include "ui/Arguments.h"
#include "ui/vcl/Controls.h"

namespace desktop {

namespace {

void Print(pomu::Stream stream, const QString& text) {
    pomu::WriteText(stream, text.toStdString());
}

// The given path when it exists; else the name in its folder that differs from it only in
// letter case (record07.bin for RECORD07.BIN), found as the path step finds a record; else
// nothing.
std::optional<std::filesystem::path> Existing(const std::filesystem::path& given) {
    std::error_code error;
    if (std::filesystem::exists(given, error)) return given;
    pomu::FolderNames folder;
    const auto name = folder.Find(given.parent_path(), given.filename().native());
    if (name.empty()) return std::nullopt;
    return given.parent_path() / name;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, QString& path) {
    // A plain core application: no display is opened for --help or --version.
    QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pomu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POMU_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows Tessaline For WIN save records and writes their reports."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QStringLiteral("A folder to open, or a record to open its folder with, the record "
                       "selected and shown."),
        QStringLiteral("[PATH]"));
    const auto wrong = [](const QString& message) {
        Print(pomu::Stream::kErr,
              QStringLiteral("pomu: %1\nTry 'pomu --help' for more information.\n").arg(message));
        return 2;
    };
    if (!parser.parse(ProgramArguments(argc, argv))) return wrong(parser.errorText());
    if (parser.isSet(help)) {
        Print(pomu::Stream::kOut, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(pomu::Stream::kOut, QStringLiteral("pomu %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1) return wrong(QStringLiteral("give at most one PATH"));
    if (paths.size() == 1) {
        // Through the file system's own names: Qt's would lose a name that is not UTF-8.
        const std::filesystem::path given = vcl::ToPath(paths.front());
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(given, error);
        const auto existing = error ? std::nullopt : Existing(absolute.lexically_normal());
        if (!existing) {
            return wrong(vcl::ShownPath(given) + QStringLiteral(": no such file or folder"));
        }
        path = vcl::FromPath(*existing);
    }
    return std::nullopt;
}

void BecomeDesktopApplication() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(kApplicationId));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/org.pomu.Pomu-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    // Qt's own texts (the boxes' context menus, standard buttons) in Japanese, as the window is.
    // The system's where it has them, else those built in (Windows).
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(QStringLiteral("qtbase_ja"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(translator);
    }
}

std::optional<QString> MissingJapaneseFont() {
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return std::nullopt;
    // In English: without a Japanese font, Japanese would show as empty boxes.
    return QStringLiteral(
        "No Japanese font found: Japanese texts show as boxes. "
        "Install one, e.g. sudo apt install fonts-ipafont-gothic");
}

}  // namespace desktop
