/*
 * Converts names between std::filesystem::path and QString as UTF-16, leaving the decoding to
 * pomu's text functions.
 */
#include "ui/path/PathText.h"

#include "text/path_text.h"

namespace paths {

namespace {

// QChar and char16_t are both one 16-bit unit, which the cast relies on. The QString takes a copy,
// so `text` may be a temporary.
QString FromUtf16(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

}  // namespace

QString FromPath(const std::filesystem::path& path) { return FromUtf16(pomu::PathText(path)); }

std::filesystem::path ToPath(const QString& path) {
    return pomu::PathFromText(std::u16string_view(reinterpret_cast<const char16_t*>(path.utf16()),
                                                  static_cast<std::size_t>(path.size())));
}

QString ShownName(const std::filesystem::path& name) {
    return FromUtf16(pomu::ShownNameText(name));
}

QString ShownPath(const std::filesystem::path& path) {
    // The root brings its own separator, so none goes before the first name: "/a/b" is built as
    // "/", "a", "/", "b".
    QString shown = FromPath(path.root_path());
    bool first = true;
    for (const std::filesystem::path& name : path.relative_path()) {
        if (!first) shown += QChar(std::filesystem::path::preferred_separator);
        shown += ShownName(name);
        first = false;
    }
    return shown;
}

}  // namespace paths
