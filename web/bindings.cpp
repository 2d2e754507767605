// The page's way into the core (WebAssembly): each call leaves its result in one buffer, which
// JavaScript reads through ResultData and ResultSize before its next call.

#include <emscripten.h>

#include <string>
#include <string_view>

#include "reports/record_location.h"
#include "export/page_texts.h"

namespace {

std::string result;

std::string_view Bytes(const char* data, int size) {
    return size > 0 ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ResultData() { return result.data(); }
EMSCRIPTEN_KEEPALIVE int ResultSize() { return static_cast<int>(result.size()); }

EMSCRIPTEN_KEEPALIVE void View(const char* record, int size) {
    result = pomu::web::ViewFields(Bytes(record, size));
}

EMSCRIPTEN_KEEPALIVE void Compare(const char* older, int olderSize, const char* newer,
                                  int newerSize) {
    result = pomu::web::CompareFields(Bytes(older, olderSize), Bytes(newer, newerSize));
}

EMSCRIPTEN_KEEPALIVE void CompareWord(int which) { result = pomu::web::CompareWord(which); }

EMSCRIPTEN_KEEPALIVE void Report(const char* record, int size, int report) {
    result = pomu::web::ReportFile(Bytes(record, size), report);
}

EMSCRIPTEN_KEEPALIVE void ReportName(const char* name, int size, int report) {
    result = pomu::web::ReportName(Bytes(name, size), report);
}

EMSCRIPTEN_KEEPALIVE void StatusLine(int which) { result = pomu::web::StatusLineText(which); }

// Whether a file name (UTF-8) is a record's; the answer is the return value, as a folder of
// thousands of entries asks once per entry.
EMSCRIPTEN_KEEPALIVE int IsRecordName(const char* name, int size) {
    return pomu::IsRecordName(Bytes(name, size)) ? 1 : 0;
}

}  // extern "C"
