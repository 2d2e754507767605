#pragma once

// Every version of every record pomu has seen, kept in one SQLite file: a version is the exact
// bytes of a record as read, in its slot (the record's folder and name as on disk), with the
// time it was first seen and what its view shows (turn or formation, operation name, as
// Shift-JIS bytes) for listing without decoding. The same bytes in the same slot are one
// version, however often seen. Several processes may share the file (WAL journal, waiting
// for each other's writes a while); a file at the path that is damaged or not a store of
// pomu's is never written over: it is moved aside and a new store begins.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "record/expected.h"
#include "record/system_file.h"

struct sqlite3;

namespace pomu {

// Where a record lives: its folder and its name, as the file system names them.
struct HistorySlot {
    std::filesystem::path folder;
    std::filesystem::path name;

    // The slot of a record as the window and pomu-report name it: its folder made absolute.
    static HistorySlot Of(const std::filesystem::path& record);
};

struct HistoryVersion {
    std::int64_t id = 0;
    std::int64_t firstSeen = 0;   // milliseconds since 1970-01-01 UTC
    std::string turnOrFormation;  // the view's texts, Shift-JIS
    std::string operationName;
    std::int64_t size = 0;  // of the record's bytes
    // The items the compare finds changed from the slot's version before it; -1 for the first.
    int changedItems = -1;
};

class HistoryStore {
  public:
    // The schema this build writes; an older store is brought up to it when opened.
    static constexpr int kSchemaVersion = 2;

    // Opens the store at `file`, making it (and its folder) when there is none. A file there
    // that is damaged or no store of pomu's is moved aside to `file` + ".damaged-<time>" first,
    // and `movedAside` (when given) names where it went.
    static Expected<HistoryStore> Open(const std::filesystem::path& file,
                                       std::filesystem::path* movedAside = nullptr);

    // Keeps `bytes` as a version of the slot, first seen at `seenAt` (milliseconds since 1970):
    // true when it is a new version, false when the slot had those bytes already.
    Expected<bool> Remember(const HistorySlot& slot, std::string_view bytes, std::int64_t seenAt);
    // A batch: the versions kept from BeginBatch to EndBatch are written as one transaction,
    // for many records at once (each still kept whole or not at all); other processes' writes
    // wait meanwhile.
    Expected<void> BeginBatch();
    Expected<void> EndBatch();
    // The slot's versions, oldest first.
    Expected<std::vector<HistoryVersion>> Versions(const HistorySlot& slot);
    // A version's bytes.
    Expected<std::string> Bytes(std::int64_t version);
    // The bytes of every version of the slot, by version, from one query.
    Expected<std::map<std::int64_t, std::string>> AllBytes(const HistorySlot& slot);
    // Forgets every version of the slot, or of every slot.
    Expected<void> Forget(const HistorySlot& slot);
    Expected<void> ForgetAll();

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    // The statements of Remember, prepared once: a batch keeps thousands of records.
    struct Statements;
    struct StatementsCloser {
        void operator()(Statements* statements) const;
    };
    explicit HistoryStore(sqlite3* db);
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<Statements, StatementsCloser> statements_;  // finalized before db_ closes
};

// The current time as the store counts it: milliseconds since 1970-01-01 UTC.
std::int64_t HistoryNow();

// Keeps the record at `path`, as it is now, read from `record` (open) or opened there: true
// when it is a new version of its slot.
Expected<bool> KeepRecord(HistoryStore& store, const std::filesystem::path& path,
                          SystemFile& record);
Expected<bool> KeepRecord(HistoryStore& store, const std::filesystem::path& path);

}  // namespace pomu
