/*
 * Records are kept and read by handing work to OnStore, which counts it in pending_ and passes it
 * to files_. The work goes through Store::With, which opens the store if needed and turns a
 * failure into text; OnStore's second step puts that text in unavailable_ before calling the
 * caller's continuation. Following a folder means comparing stamps taken at two looks and keeping
 * the records that differ or were told written. The stamps and the opened store are shared between
 * windows and guarded by one mutex, which must be free whenever With is called.
 */
#include "ui/disk/RecordHistory.h"

#include <QSettings>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/history_location.h"
#include "history/history_store.h"
#include "reports/record_location.h"
#include "ui/path/PathText.h"

namespace disk {

namespace {

// What tells that a record changed, short of reading it: its size and time of change.
struct RecordStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    // Both fields must match, so a rewrite of equal size within the same clock tick looks
    // unchanged. Changes::written covers that case.
    bool operator==(const RecordStamp&) const = default;
};
using RecordStamps = std::map<std::filesystem::path, RecordStamp>;

// The records of a folder and their stamps; one that cannot be looked at is left out.
RecordStamps StampsIn(const std::filesystem::path& folder) {
    RecordStamps stamps;
    for (const std::filesystem::path& name : pomu::RecordsIn(folder).names) {
        std::error_code error;
        // The error_code overloads report a failure instead of throwing, so a record deleted
        // between the listing and this look is skipped and the rest are still stamped.
        RecordStamp stamp{std::filesystem::file_size(folder / name, error), {}};
        if (!error) stamp.written = std::filesystem::last_write_time(folder / name, error);
        if (!error) stamps.emplace(name, stamp);
    }
    return stamps;
}

// What tells which records of a folder changed since it was last looked at.
struct Changes {
    // These are references, so the maps and the set must outlive the call. In KeepChangedIn they
    // are locals of the same piece of work.
    const RecordStamps& now;
    const RecordStamps& before;
    const std::set<std::filesystem::path>& written;  // told written, whatever the stamps say
};

// Keeps the records of `folder` that changed; `failed` has those that could not be kept.
pomu::Expected<void> KeepChanged(pomu::HistoryStore& store, const std::filesystem::path& folder,
                                 const Changes& changes,
                                 std::vector<std::filesystem::path>& failed) {
    pomu::Expected<void> all;  // the first failure, the others kept all the same
    // Goes by the present names only: a record deleted since the last look is not in `now`, and
    // nothing is done about it here.
    for (const auto& [name, stamp] : changes.now) {
        const auto before = changes.before.find(name);
        // A name missing from `before` is never the same, so a new record is kept. One that went
        // from 120 to 125 bytes is kept too; one with an equal stamp is kept only if it is in
        // `written`.
        const bool same = before != changes.before.end() && before->second == stamp;
        if (same && !changes.written.contains(name)) continue;
        const pomu::Expected<bool> kept = pomu::KeepRecord(store, folder / name);
        if (!kept && all) all = kept.error();
        if (!kept) failed.push_back(name);
    }
    return all;
}

}  // namespace

// The store, shared by the lanes of every folder; one of them at a time keeps a record in it.
struct RecordHistory::Store {
    // Guards `opened` and `followed`. `recording` is atomic instead, so that it can be read
    // without waiting for a record being kept.
    std::mutex mutex;
    std::optional<pomu::HistoryStore> opened;
    // The records of each folder followed, as last seen: what tells a record that changed.
    std::map<std::filesystem::path, RecordStamps> followed;
    // Whether records are kept: one choice for every window that shares the store.
    std::atomic<bool> recording{true};

    // Runs `work` on the store, opened the first time.
    template <typename Work>
    Done With(Work&& work) {
        // Held until `work` returns. The mutex is not recursive: a caller that already holds it
        // would block itself here.
        const std::lock_guard lock(mutex);
        Done result;
        if (!opened) {
            const std::filesystem::path file = pomu::HistoryFile();
            if (file.empty()) return {"no folder for the history", {}};
            pomu::Expected<pomu::HistoryStore> store =
                pomu::HistoryStore::Open(file, &result.movedAside);
            // `opened` stays empty after a failure, so the next call tries again. movedAside goes
            // back with the error too, since Open may have filled it in before failing.
            if (!store) return {store.error().message(), result.movedAside};
            opened.emplace(std::move(*store));
        }
        if (const auto done = work(*opened); !done) result.why = done.error().message();
        return result;
    }
};

namespace {

// The user's choice of recording, kept between runs in pomu's settings.
constexpr const char* kRecordingKey = "history/record";

// Names the organization and application outright, as SetRecording does, so that both use the same
// settings whatever the running program calls itself.
bool RecordingChosen() {
    return QSettings(QStringLiteral("pomu"), QStringLiteral("pomu"))
        .value(kRecordingKey, true)
        .toBool();
}

}  // namespace

RecordHistory::RecordHistory(std::shared_ptr<FileSystem> files, QObject* owner,
                             const RecordHistory* sharing)
    : files_(std::move(files)),
      owner_(owner),
      store_(sharing != nullptr ? sharing->store_ : std::make_shared<Store>()) {
    // Only the window that makes the store reads the setting; one that shares it takes the choice
    // already in force.
    if (sharing == nullptr) store_->recording = RecordingChosen();
    // Each write restarts the timer through writes_, so the look comes 300 ms after the last one:
    // writes at 0, 100 and 250 ms give a single look at 550 ms.
    settle_.setSingleShot(true);
    settle_.setInterval(300);
    // The exchange empties written_ as it hands the names over, so each batch is used for one look
    // and later writes gather afresh.
    QObject::connect(&settle_, &QTimer::timeout, owner,
                     [this] { KeepChangedIn(followed_, std::exchange(written_, {})); });
}

bool RecordHistory::Recording() const { return store_->recording; }

// Takes effect at once in every window that shares the store. Work already handed to OnStore still
// runs, because the choice is checked before queuing and not inside the work.
void RecordHistory::SetRecording(bool recording) {
    store_->recording = recording;
    QSettings(QStringLiteral("pomu"), QStringLiteral("pomu")).setValue(kRecordingKey, recording);
}

void RecordHistory::OnStore(const QString& folder, const QString& path,
                            std::function<Done(Store& store)> work, std::function<void()> then) {
    // With the owner gone nothing is queued and `then` is not called, so callers cannot count on
    // an answer during shutdown.
    if (owner_.isNull()) return;
    ++pending_;
    files_->Run<Done>(
        owner_, {"history", folder, path, {}},
        [store = store_, work = std::move(work)] { return work(*store); },
        [this, then = std::move(then)](const Done& done) {
            --pending_;
            // Set before `then` runs, since Ask copies it into the answer. A success has an empty
            // `why` and so clears an earlier reason.
            unavailable_ = QString::fromStdString(done.why);
            if (!done.movedAside.empty() && OnMovedAside) {
                OnMovedAside(paths::FromPath(done.movedAside));
            }
            if (then) then();
        });
}

void RecordHistory::Keep(const QString& record) {
    if (!Recording() || record.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path](Store& store) {
        return store.With(
            [&path](pomu::HistoryStore& opened) { return pomu::KeepRecord(opened, path); });
    });
}

// The bytes are copied into the work, which may run after the caller's string is gone.
// HistoryNow() is called when the work runs, not when this is called.
void RecordHistory::Keep(const QString& record, const std::string& bytes) {
    if (!Recording() || record.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path, bytes](Store& store) {
        return store.With([&](pomu::HistoryStore& opened) {
            return opened.Remember(pomu::HistorySlot::Of(path), bytes, pomu::HistoryNow());
        });
    });
}

void RecordHistory::FollowFolder(const QString& folder) {
    if (!Recording() || folder.isEmpty()) return;
    // The same folder again means a new listing of it, so it is compared with the known stamps
    // instead of being taken as known anew.
    if (folder == followed_) return KeepChangedIn(folder);
    followed_ = folder;
    writes_.Watch({folder});
    const std::filesystem::path path = paths::ToPath(folder);
    OnStore(folder, folder, [path](Store& store) {
        // The folder is looked at before the lock is taken: a slow disk then does not hold up the
        // other folders' lanes, which need the same mutex.
        RecordStamps stamps = StampsIn(path);
        const std::lock_guard lock(store.mutex);
        // Replaces stamps left from an earlier visit, so what the folder holds now becomes the
        // starting point and nothing is kept for it.
        store.followed[path] = std::move(stamps);
        return Done{};
    });
}

void RecordHistory::KeepChangedIn(const QString& folder, std::set<std::filesystem::path> written) {
    if (!Recording() || folder.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(folder);
    OnStore(folder, folder, [path, written = std::move(written)](Store& store) {
        RecordStamps stamps = StampsIn(path);
        RecordStamps known;
        {
            // This block ends the lock before With, which takes the same mutex.
            const std::lock_guard lock(store.mutex);
            const auto followed = store.followed.find(path);
            if (followed == store.followed.end()) return Done{};  // no longer followed
            // Taking the old stamps and leaving the new ones is one step under the lock, so two
            // windows on the same folder do not both find the same change. `stamps` is copied
            // because KeepChanged still needs it.
            known = std::exchange(followed->second, stamps);
        }
        std::vector<std::filesystem::path> failed;
        Done done = store.With([&](pomu::HistoryStore& opened) {
            return KeepChanged(opened, path, {stamps, known, written}, failed);
        });
        // A record that could not be kept is looked at again the next time.
        const std::lock_guard lock(store.mutex);
        if (const auto followed = store.followed.find(path); followed != store.followed.end()) {
            // Without its stamp the name counts as new to KeepChanged at the next look, even if
            // the file has not changed by then.
            for (const std::filesystem::path& name : failed) followed->second.erase(name);
        }
        return done;
    });
}

template <typename Answer>
void RecordHistory::Ask(const QString& record,
                        std::function<pomu::Expected<void>(pomu::HistoryStore&, Answer&)> work,
                        std::function<void(const Answer&)> done) {
    // Shared by the two steps: the work fills it in on the lane, and the continuation reads it
    // only after the work has ended.
    auto answer = std::make_shared<Answer>();
    OnStore(
        paths::FromPath(paths::ToPath(record).parent_path()), record,
        [answer, work = std::move(work)](Store& store) {
            return store.With([&](pomu::HistoryStore& opened) { return work(opened, *answer); });
        },
        [this, answer, done = std::move(done)] {
            // `done` is called on failure as well, so it must look at `why` before trusting the
            // rest of the answer.
            answer->why = unavailable_;
            done(*answer);
        });
}

void RecordHistory::Read(const QString& record, bool withBytes,
                         std::function<void(const Versions&)> done) {
    Ask<Versions>(
        record,
        [path = paths::ToPath(record), withBytes](pomu::HistoryStore& opened,
                                                  Versions& read) -> pomu::Expected<void> {
            auto listed = pomu::ListVersions(opened, pomu::HistorySlot::Of(path), withBytes);
            if (!listed) return listed.error();
            read.listed = std::move(*listed);
            return {};
        },
        std::move(done));
}

void RecordHistory::ReadBytes(const QString& record, std::vector<std::int64_t> versions,
                              std::function<void(const Bytes&)> done) {
    Ask<Bytes>(
        record,
        [versions = std::move(versions)](pomu::HistoryStore& opened,
                                         Bytes& read) -> pomu::Expected<void> {
            for (const std::int64_t version : versions) {
                pomu::Expected<std::string> bytes = opened.Bytes(version);
                // Stops at the first failure, leaving what was read before it: with versions 3, 5
                // and 7 and a failure at 5, `of` holds only 3 and `why` is set.
                if (!bytes) return bytes.error();
                read.of[version] = std::move(*bytes);
            }
            return {};
        },
        std::move(done));
}

// Does not ask Recording(): versions can be read and forgotten while recording is off.
void RecordHistory::Forget(const QString& record) {
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path](Store& store) {
        return store.With([&path](pomu::HistoryStore& opened) {
            return opened.Forget(pomu::HistorySlot::Of(path));
        });
    });
}

void RecordHistory::ForgetAll() {
    // No single record or folder is meant, so both are empty. The mutex in With keeps this from
    // running at the same time as another lane's work on the store.
    OnStore({}, {}, [](Store& store) {
        return store.With([](pomu::HistoryStore& opened) { return opened.ForgetAll(); });
    });
}

}  // namespace disk
