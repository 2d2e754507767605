#include "ui/vcl/Controls.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "text/cp932.h"

namespace vcl {

namespace {

std::function<void(const std::exception&)>& ExceptionHandler() {
    static std::function<void(const std::exception&)> handler;
    return handler;
}

}  // namespace

void SetExceptionHandler(std::function<void(const std::exception&)> handler) {
    ExceptionHandler() = std::move(handler);
}

void ShowError(const std::exception& error) {
    if (ExceptionHandler()) {
        ExceptionHandler()(error);
    } else {
        qWarning("%s", error.what());
    }
}

void RunEvent(const TNotifyEvent& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

double DesignScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return dpi / kDesignPixelsPerInch;
}

int Scaled(int designPixels) {
    static const double scale = DesignScale();
    return static_cast<int>(std::lround(designPixels * scale));
}

void ApplyLayout(QWidget* control, const TControlLayout& layout) {
    control->setObjectName(QString::fromLatin1(layout.name));
    control->setGeometry(Scaled(layout.left), Scaled(layout.top), Scaled(layout.width),
                         Scaled(layout.height));
    control->setFixedSize(Scaled(layout.width), Scaled(layout.height));
    if (layout.hint != nullptr) control->setToolTip(QString::fromUtf8(layout.hint));
}

QString FromShiftJis(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    pomu::DecodeCp932(bytes, [&text](char16_t cp) { text.append(QChar(cp)); });
    return text;
}

#ifdef _WIN32
QString FromPath(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdWString());
}

QString ShownName(const std::filesystem::path& name) { return FromPath(name); }
#else
namespace {

constexpr char16_t kEscapedByte = 0xDC00;  // + the byte, 0x80..0xFF

// The length of the UTF-8 sequence at `at`, or 0 when none starts there.
std::size_t Utf8Length(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[at + k]) & 0xC0) != 0x80) return 0;
    }
    // Let QString judge what is left (overlong forms, surrogates): it must give one character.
    const QString one = QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
    return one.contains(QChar::ReplacementCharacter) ? 0 : length;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8Length(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace

QString FromPath(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = Utf8Length(bytes, at); length > 0) {
            text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
            at += length;
        } else {
            text +=
                QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return text;
}

std::filesystem::path ToPath(const QString& path) {
    std::string bytes;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += QStringView(path).mid(start, end - start).toUtf8().toStdString();
    };
    for (qsizetype k = 0; k < path.size(); ++k) {
        const char16_t c = path[k].unicode();
        if (c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF) {
            flush(k);
            bytes += static_cast<char>(c - kEscapedByte);
            start = k + 1;
        }
    }
    flush(path.size());
    return std::filesystem::path(bytes);
}

QString ShownName(const std::filesystem::path& name) {
    const std::string& bytes = name.native();
    return IsUtf8(bytes) ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                         : FromShiftJis(bytes);
}
#endif

QString ShownPath(const std::filesystem::path& path) {
    QString shown = FromPath(path.root_path());
    bool first = true;
    for (const std::filesystem::path& name : path.relative_path()) {
        if (!first) shown += QChar(std::filesystem::path::preferred_separator);
        shown += ShownName(name);
        first = false;
    }
    return shown;
}

QFont WindowFont() {
    QFont font;
    // "ＭＳ Ｐゴシック" first, then the Japanese faces that Windows ships, then proportional
    // Japanese gothic faces found on Linux.
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                      QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans JP"),
                      QStringLiteral("Droid Sans Japanese")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(15));
    return font;
}

}  // namespace vcl
