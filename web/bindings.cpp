// The page's way into the core (WebAssembly): each call leaves its result in one buffer, which
// JavaScript reads through ResultData and ResultSize before its next call. The results are JSON
// with named fields (export/page_texts.h), but for a report file, which is the file's bytes, and
// a language's code. The texts are in the language the page last chose (UseLanguage).

#include <emscripten.h>

#include <string>
#include <string_view>

#include "export/page_texts.h"
#include "reports/record_location.h"

namespace {

std::string result;
pomu::l10n::Language language = pomu::l10n::Language::kJapanese;

std::string_view Bytes(const char* data, int size) {
    return size > 0 ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ResultData() { return result.data(); }
EMSCRIPTEN_KEEPALIVE int ResultSize() { return static_cast<int>(result.size()); }

// The language of the preferred ones (codes or tags, each ended by a NUL byte) the page speaks.
EMSCRIPTEN_KEEPALIVE void ChooseLanguage(const char* preferred, int size) {
    result = pomu::web::ChosenLanguage(Bytes(preferred, size));
}

// Speaks the language of that code (as ChooseLanguage gives it) from now on; 0 for a code that
// names no language, which changes nothing.
EMSCRIPTEN_KEEPALIVE int UseLanguage(const char* code, int size) {
    const auto named = pomu::l10n::LanguageNamed(Bytes(code, size));
    if (named) language = *named;
    return named ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void Facts() { result = pomu::web::PageFacts(language); }

EMSCRIPTEN_KEEPALIVE void View(const char* record, int size) {
    result = pomu::web::ViewJson(Bytes(record, size), language);
}

EMSCRIPTEN_KEEPALIVE void Compare(const char* older, int olderSize, const char* newer,
                                  int newerSize) {
    result = pomu::web::CompareJson(Bytes(older, olderSize), Bytes(newer, newerSize), language);
}

EMSCRIPTEN_KEEPALIVE void ShownTurn(const char* kept, int size) {
    result = pomu::web::ShownTurnJson(Bytes(kept, size), language);
}

// A version's facts; a negative previousSize: the record's first version, none before it.
EMSCRIPTEN_KEEPALIVE void VersionFacts(const char* previous, int previousSize, const char* record,
                                       int size) {
    const std::string_view before = Bytes(previous, previousSize);
    result = pomu::web::VersionFactsJson(previousSize < 0 ? nullptr : &before, Bytes(record, size));
}

EMSCRIPTEN_KEEPALIVE void GrowthStep(const char* record, int size) {
    result = pomu::web::GrowthStepJson(Bytes(record, size));
}

EMSCRIPTEN_KEEPALIVE void ReportNames(const char* name, int size) {
    result = pomu::web::ReportNamesJson(Bytes(name, size));
}

EMSCRIPTEN_KEEPALIVE void Report(const char* record, int size, int report) {
    result = pomu::web::ReportFile(Bytes(record, size), report);
}

EMSCRIPTEN_KEEPALIVE void ListedOrder(const char* names, int size) {
    result = pomu::web::ListedOrderJson(Bytes(names, size));
}

// Whether a file name (UTF-8) is a record's; the answer is the return value, as a folder of
// thousands of entries asks once per entry.
EMSCRIPTEN_KEEPALIVE int IsRecordName(const char* name, int size) {
    return pomu::IsRecordName(Bytes(name, size)) ? 1 : 0;
}

}  // extern "C"
