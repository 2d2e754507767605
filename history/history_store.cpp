#include "history/history_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "record/record_file.h"
#include "record/record_image.h"
#include "reports/record_compare.h"
#include "reports/record_view.h"

namespace pomu {

namespace {

// Marks a file as pomu's store ("pomu"), so that another program's database is never taken
// for one.
constexpr int kApplicationId = 0x706F6D75;
// How long a write waits for another process's to end.
constexpr int kBusyMilliseconds = 5000;

class SqliteCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "sqlite"; }
    std::string message(int code) const override { return sqlite3_errstr(code); }
};

std::error_code SqliteError(int code) {
    static const SqliteCategory category;
    return {code, category};
}

// A file's name as the store keeps it: the file system's own bytes (UTF-16 units on Windows).
std::string_view NativeBytes(const std::filesystem::path& path) {
    const auto& native = path.native();
    return {reinterpret_cast<const char*>(native.data()),
            native.size() * sizeof(std::filesystem::path::value_type)};
}

}  // namespace

// Statements prepared once, by their text (string literals, whose addresses stay).
struct HistoryStore::Statements {
    std::unordered_map<const char*, sqlite3_stmt*> prepared;
};

void HistoryStore::StatementsCloser::operator()(Statements* statements) const {
    for (const auto& [sql, statement] : statements->prepared) sqlite3_finalize(statement);
    delete statements;
}

namespace {

// A statement with its values bound; finalized when it goes, or, when it is one of those
// prepared once, made ready for its next use.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        status_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr);
    }
    Statement(sqlite3* db, const char* sql, std::unordered_map<const char*, sqlite3_stmt*>& once)
        : cached_(true) {
        sqlite3_stmt*& prepared = once[sql];
        if (prepared == nullptr) status_ = sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr);
        s_ = prepared;
    }
    ~Statement() {
        if (!cached_) {
            sqlite3_finalize(s_);
            return;
        }
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int at, std::string_view bytes) {
        Keep(sqlite3_bind_blob64(s_, at, bytes.data(), bytes.size(), SQLITE_STATIC));
        return *this;
    }
    Statement& Bind(int at, std::int64_t value) {
        Keep(sqlite3_bind_int64(s_, at, value));
        return *this;
    }
    Statement& BindNull(int at) {
        Keep(sqlite3_bind_null(s_, at));
        return *this;
    }
    // Ready to run again, with new values.
    void Reset() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        status_ = SQLITE_OK;
    }
    // The next row: true while there is one; a failure ends the rows and stays in Status().
    bool Step() {
        if (status_ != SQLITE_OK && status_ != SQLITE_ROW) return false;
        status_ = sqlite3_step(s_);
        if (status_ == SQLITE_DONE) {
            status_ = SQLITE_OK;
            return false;
        }
        return status_ == SQLITE_ROW;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }
    std::string Blob(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s_, column));
        return data == nullptr
                   ? std::string()
                   : std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(s_, column)));
    }
    Expected<void> Status() const {
        if (status_ == SQLITE_OK || status_ == SQLITE_ROW) return {};
        return SqliteError(status_);
    }

  private:
    void Keep(int status) {
        if (status_ == SQLITE_OK && status != SQLITE_OK) status_ = status;
    }
    sqlite3_stmt* s_ = nullptr;
    int status_ = SQLITE_OK;
    bool cached_ = false;
};

Expected<void> Execute(sqlite3* db, const char* sql) {
    const int status = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) return SqliteError(status);
    return {};
}

Expected<std::int64_t> Number(sqlite3* db, const char* sql) {
    Statement pragma(db, sql);
    const std::int64_t value = pragma.Step() ? pragma.Int(0) : 0;
    if (const auto status = pragma.Status(); !status) return status.error();
    return value;
}

// A version's view texts and the bytes' digest: the index that finds the same bytes in a slot
// without keeping them twice (equal digests are then compared byte for byte).
std::int64_t Digest(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::int64_t>(hash);
}

// Runs `work` (giving an Expected) as one transaction, or, inside a batch (a transaction begun
// already), as one savepoint of it: all of it is done, or none.
template <typename Work>
auto Transact(sqlite3* db, Work&& work) -> decltype(work()) {
    const bool inBatch = sqlite3_get_autocommit(db) == 0;
    if (auto begun = Execute(db, inBatch ? "SAVEPOINT keep" : "BEGIN IMMEDIATE"); !begun) {
        return begun.error();
    }
    auto done = work();
    if (done) {
        if (auto ended = Execute(db, inBatch ? "RELEASE keep" : "COMMIT"); !ended) {
            done = ended.error();
        }
    }
    if (!done) Execute(db, inBatch ? "ROLLBACK TO keep; RELEASE keep" : "ROLLBACK");
    return done;
}

// Each step brings a store from the schema version before it to its own.
constexpr const char* kMigrations[] = {
    // 1: slots and their versions.
    "CREATE TABLE slots(id INTEGER PRIMARY KEY, folder BLOB NOT NULL, name BLOB NOT NULL,"
    "                   UNIQUE(folder, name));"
    "CREATE TABLE versions(id INTEGER PRIMARY KEY,"
    "                      slot INTEGER NOT NULL REFERENCES slots(id) ON DELETE CASCADE,"
    "                      first_seen INTEGER NOT NULL, digest INTEGER NOT NULL,"
    "                      turn BLOB NOT NULL, operation BLOB NOT NULL, bytes BLOB NOT NULL);"
    "CREATE INDEX versions_of_slot ON versions(slot, digest);",
    // 2: each version's items changed from the slot's version before it (NULL for the first),
    // for listing the versions without their bytes; filled by FillChangedItems.
    "ALTER TABLE versions ADD COLUMN changed INTEGER;",
};
static_assert(std::size(kMigrations) == HistoryStore::kSchemaVersion);

// The items the compare finds changed from one version to the next.
std::int64_t ChangedItems(std::string_view before, const RecordImage& now) {
    return CompareRecords(ImageFromBytes(before), now).changedItems;
}

// Fills in what schema 2 adds to the versions kept before it.
Expected<void> FillChangedItems(sqlite3* db) {
    Statement rows(db, "SELECT id, slot, bytes FROM versions ORDER BY slot, first_seen, id");
    Statement set(db, "UPDATE versions SET changed = ? WHERE id = ?");
    std::int64_t slot = -1;
    std::string before;
    while (rows.Step()) {
        std::string bytes = rows.Blob(2);
        if (rows.Int(1) == slot) {
            set.Bind(1, ChangedItems(before, ImageFromBytes(bytes))).Bind(2, rows.Int(0));
            set.Step();
            if (auto updated = set.Status(); !updated) return updated;
            set.Reset();
        }
        slot = rows.Int(1);
        before = std::move(bytes);
    }
    return rows.Status();
}

// Brings the store to kSchemaVersion, all in one transaction; a store of a later schema (a
// newer pomu's) is left as it is and refused.
Expected<void> Migrate(sqlite3* db) {
    return Transact(db, [db]() -> Expected<void> {
        const Expected<std::int64_t> version = Number(db, "PRAGMA user_version");
        if (!version) return version.error();
        if (*version > HistoryStore::kSchemaVersion) {  // made newer meanwhile
            return std::make_error_code(std::errc::not_supported);
        }
        if (*version == HistoryStore::kSchemaVersion) return {};
        for (std::int64_t step = *version; step < HistoryStore::kSchemaVersion; ++step) {
            if (auto stepped = Execute(db, kMigrations[step]); !stepped) return stepped;
            if (step == 1) {
                if (auto filled = FillChangedItems(db); !filled) return filled;
            }
        }
        const std::string mark =
            "PRAGMA user_version = " + std::to_string(HistoryStore::kSchemaVersion) +
            "; PRAGMA application_id = " + std::to_string(kApplicationId);
        return Execute(db, mark.c_str());
    });
}

// Whether the file at the path is pomu's store, or nothing yet: an empty database, or one
// marked as ours. Anything else (damaged, or another program's) is no store of ours.
bool IsOursOrEmpty(sqlite3* db) {
    const Expected<std::int64_t> id = Number(db, "PRAGMA application_id");
    const Expected<std::int64_t> tables = Number(db, "SELECT count(*) FROM sqlite_schema");
    if (!id || !tables) return false;
    if (*tables == 0) return true;
    if (*id != kApplicationId) return false;
    const Expected<std::int64_t> whole =
        Number(db, "SELECT quick_check = 'ok' FROM pragma_quick_check");
    return whole && *whole == 1;
}

Expected<sqlite3*> OpenDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const std::string name = reinterpret_cast<const char*>(file.u8string().c_str());
    const int status = sqlite3_open_v2(
        name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    if (status != SQLITE_OK) {
        sqlite3_close_v2(db);
        return SqliteError(status);
    }
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    return db;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(HistoryNow());
    return aside;
}

}  // namespace

HistorySlot HistorySlot::Of(const std::filesystem::path& record) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(record, error);
    const std::filesystem::path whole = (error ? record : absolute).lexically_normal();
    return {whole.parent_path(), whole.filename()};
}

void HistoryStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

HistoryStore::HistoryStore(sqlite3* db) : db_(db), statements_(new Statements) {}

std::int64_t HistoryNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Expected<HistoryStore> HistoryStore::Open(const std::filesystem::path& file,
                                          std::filesystem::path* movedAside) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error;
    Expected<sqlite3*> opened = OpenDatabase(file);
    if (!opened) return opened.error();
    HistoryStore store(*opened);
    if (!IsOursOrEmpty(store.db_.get())) {
        store.db_.reset();
        const std::filesystem::path aside = AsideName(file);
        std::filesystem::rename(file, aside, error);
        if (error) return error;
        for (const char* journal : {"-wal", "-shm"}) {
            std::filesystem::path part = file;
            part += journal;
            std::filesystem::path partAside = aside;
            partAside += journal;
            std::error_code none;
            std::filesystem::rename(part, partAside, none);
        }
        if (movedAside != nullptr) *movedAside = aside;
        opened = OpenDatabase(file);
        if (!opened) return opened.error();
        store = HistoryStore(*opened);
    }
    sqlite3* db = store.db_.get();
    // A newer pomu's store is left as it is, its journal too.
    const Expected<std::int64_t> schema = Number(db, "PRAGMA user_version");
    if (!schema) return schema.error();
    if (*schema > kSchemaVersion) return std::make_error_code(std::errc::not_supported);
    // Pages of 8 KiB: a version's bytes then fill one overflow page, and the rest of seven
    // versions a page of the table, so that a version costs little more than its bytes (with
    // pages of 4 KiB, the rest of only three fits, and a third of that page is lost). Only a
    // store without tables yet takes it.
    if (auto sized = Execute(db, "PRAGMA page_size = 8192"); !sized) return sized.error();
    // With the WAL journal, NORMAL keeps every transaction done when the program is killed; only
    // the last ones may be lost when the system itself goes down.
    if (auto wal = Execute(db,
                           "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                           "PRAGMA foreign_keys = ON");
        !wal) {
        return wal.error();
    }
    if (auto migrated = Migrate(db); !migrated) return migrated.error();
    return store;
}

Expected<bool> HistoryStore::Remember(const HistorySlot& slot, std::string_view bytes,
                                      std::int64_t seenAt) {
    sqlite3* db = db_.get();
    return Transact(db, [&]() -> Expected<bool> {
        auto& once = statements_->prepared;
        Statement addSlot(db, "INSERT OR IGNORE INTO slots(folder, name) VALUES(?, ?)", once);
        addSlot.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name)).Step();
        if (auto added = addSlot.Status(); !added) return added.error();
        const std::int64_t digest = Digest(bytes);
        Statement same(db,
                       "SELECT v.bytes FROM versions v JOIN slots s ON v.slot = s.id "
                       "WHERE s.folder = ? AND s.name = ? AND v.digest = ?",
                       once);
        same.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name)).Bind(3, digest);
        while (same.Step()) {
            if (same.Blob(0) == bytes) return false;
        }
        if (auto looked = same.Status(); !looked) return looked.error();
        const RecordImage image = ImageFromBytes(bytes);
        const std::string turn = TurnOrFormation(image);
        const std::string operation = OperationName(image);
        Statement latest(db,
                         "SELECT v.bytes FROM versions v JOIN slots s ON v.slot = s.id "
                         "WHERE s.folder = ? AND s.name = ? ORDER BY v.first_seen DESC, v.id DESC "
                         "LIMIT 1",
                         once);
        latest.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name));
        const std::int64_t changed = latest.Step() ? ChangedItems(latest.Blob(0), image) : -1;
        if (auto looked = latest.Status(); !looked) return looked.error();
        Statement add(
            db,
            "INSERT INTO versions(slot, first_seen, digest, turn, operation, bytes, "
            "changed) SELECT id, ?, ?, ?, ?, ?, ? FROM slots WHERE folder = ? AND name = ?",
            once);
        add.Bind(1, seenAt).Bind(2, digest).Bind(3, std::string_view(turn));
        add.Bind(4, std::string_view(operation)).Bind(5, bytes);
        if (changed < 0) {
            add.BindNull(6);  // the slot's first version: nothing before it
        } else {
            add.Bind(6, changed);
        }
        add.Bind(7, NativeBytes(slot.folder)).Bind(8, NativeBytes(slot.name)).Step();
        if (auto added = add.Status(); !added) return added.error();
        return true;
    });
}

Expected<void> HistoryStore::BeginBatch() { return Execute(db_.get(), "BEGIN IMMEDIATE"); }

Expected<void> HistoryStore::EndBatch() {
    if (sqlite3_get_autocommit(db_.get()) != 0) return {};
    return Execute(db_.get(), "COMMIT");
}

Expected<std::vector<HistoryVersion>> HistoryStore::Versions(const HistorySlot& slot) {
    Statement rows(db_.get(),
                   "SELECT v.id, v.first_seen, v.turn, v.operation, length(v.bytes), "
                   "ifnull(v.changed, -1) "
                   "FROM versions v JOIN slots s ON v.slot = s.id "
                   "WHERE s.folder = ? AND s.name = ? ORDER BY v.first_seen, v.id");
    rows.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name));
    std::vector<HistoryVersion> versions;
    while (rows.Step()) {
        versions.push_back({rows.Int(0), rows.Int(1), rows.Blob(2), rows.Blob(3), rows.Int(4),
                            static_cast<int>(rows.Int(5))});
    }
    if (auto read = rows.Status(); !read) return read.error();
    return versions;
}

Expected<std::map<std::int64_t, std::string>> HistoryStore::AllBytes(const HistorySlot& slot) {
    Statement rows(db_.get(),
                   "SELECT v.id, v.bytes FROM versions v JOIN slots s ON v.slot = s.id "
                   "WHERE s.folder = ? AND s.name = ?");
    rows.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name));
    std::map<std::int64_t, std::string> all;
    while (rows.Step()) all.emplace(rows.Int(0), rows.Blob(1));
    if (auto read = rows.Status(); !read) return read.error();
    return all;
}

Expected<std::string> HistoryStore::Bytes(std::int64_t version) {
    Statement row(db_.get(), "SELECT bytes FROM versions WHERE id = ?");
    row.Bind(1, version);
    if (row.Step()) return row.Blob(0);
    if (auto read = row.Status(); !read) return read.error();
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

Expected<void> HistoryStore::Forget(const HistorySlot& slot) {
    Statement forget(db_.get(), "DELETE FROM slots WHERE folder = ? AND name = ?");
    forget.Bind(1, NativeBytes(slot.folder)).Bind(2, NativeBytes(slot.name)).Step();
    return forget.Status();
}

Expected<void> HistoryStore::ForgetAll() { return Execute(db_.get(), "DELETE FROM slots"); }

Expected<bool> KeepRecord(HistoryStore& store, const std::filesystem::path& path,
                          SystemFile& record) {
    const Expected<std::string> bytes = ReadRecordBytes(record);
    if (!bytes) return bytes.error();
    return store.Remember(HistorySlot::Of(path), *bytes, HistoryNow());
}

Expected<bool> KeepRecord(HistoryStore& store, const std::filesystem::path& path) {
    Expected<SystemFile> record = OpenRecord(path);
    if (!record) return record.error();
    return KeepRecord(store, path, *record);
}

}  // namespace pomu
