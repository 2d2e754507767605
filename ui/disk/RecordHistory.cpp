#include "ui/disk/RecordHistory.h"

#include <QSettings>
#include <mutex>
#include <optional>
#include <string>

#include "history/history_location.h"
#include "history/history_store.h"
#include "ui/path/PathText.h"

namespace disk {

// The store, shared by the lanes of every folder; one of them at a time keeps a record in it.
struct RecordHistory::Store {
    std::mutex mutex;
    std::optional<pomu::HistoryStore> opened;

    // Runs `work` on the store, opened the first time.
    template <typename Work>
    Done With(Work&& work) {
        const std::lock_guard lock(mutex);
        Done result;
        if (!opened) {
            const std::filesystem::path file = pomu::HistoryFile();
            if (file.empty()) return {"no folder for the history", {}};
            pomu::Expected<pomu::HistoryStore> store =
                pomu::HistoryStore::Open(file, &result.movedAside);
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

bool RecordingChosen() {
    return QSettings(QStringLiteral("pomu"), QStringLiteral("pomu"))
        .value(kRecordingKey, true)
        .toBool();
}

}  // namespace

RecordHistory::RecordHistory(std::shared_ptr<FileSystem> files, QObject* owner)
    : files_(std::move(files)),
      owner_(owner),
      store_(std::make_shared<Store>()),
      recording_(RecordingChosen()) {}

void RecordHistory::SetRecording(bool recording) {
    recording_ = recording;
    QSettings(QStringLiteral("pomu"), QStringLiteral("pomu")).setValue(kRecordingKey, recording);
}

void RecordHistory::OnStore(const QString& folder, const QString& path,
                            std::function<Done(Store& store)> work, std::function<void()> then) {
    if (owner_.isNull()) return;
    ++pending_;
    files_->Run<Done>(
        owner_, {"history", folder, path, {}},
        [store = store_, work = std::move(work)] { return work(*store); },
        [this, then = std::move(then)](const Done& done) {
            --pending_;
            unavailable_ = QString::fromStdString(done.why);
            if (!done.movedAside.empty() && OnMovedAside) {
                OnMovedAside(paths::FromPath(done.movedAside));
            }
            if (then) then();
        });
}

void RecordHistory::Keep(const QString& record) {
    if (!recording_ || record.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path](Store& store) {
        return store.With(
            [&path](pomu::HistoryStore& opened) { return pomu::KeepRecord(opened, path); });
    });
}

void RecordHistory::Keep(const QString& record, const std::string& bytes) {
    if (!recording_ || record.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path, bytes](Store& store) {
        return store.With([&](pomu::HistoryStore& opened) {
            return opened.Remember(pomu::HistorySlot::Of(path), bytes, pomu::HistoryNow());
        });
    });
}

void RecordHistory::Read(const QString& record, std::function<void(const Versions&)> done) {
    const std::filesystem::path path = paths::ToPath(record);
    auto read = std::make_shared<Versions>();
    OnStore(
        paths::FromPath(path.parent_path()), record,
        [path, read](Store& store) {
            return store.With([&](pomu::HistoryStore& opened) -> pomu::Expected<void> {
                auto listed = pomu::ListVersions(opened, pomu::HistorySlot::Of(path));
                if (!listed) return listed.error();
                read->listed = std::move(*listed);
                return {};
            });
        },
        [this, read, done = std::move(done)] {
            read->why = unavailable_;
            done(*read);
        });
}

void RecordHistory::Forget(const QString& record) {
    const std::filesystem::path path = paths::ToPath(record);
    OnStore(paths::FromPath(path.parent_path()), record, [path](Store& store) {
        return store.With([&path](pomu::HistoryStore& opened) {
            return opened.Forget(pomu::HistorySlot::Of(path));
        });
    });
}

void RecordHistory::ForgetAll() {
    OnStore({}, {}, [](Store& store) {
        return store.With([](pomu::HistoryStore& opened) { return opened.ForgetAll(); });
    });
}

}  // namespace disk
