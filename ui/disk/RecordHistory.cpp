#include "ui/disk/RecordHistory.h"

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

    // Keeps the record: an empty text, else why it was not kept.
    std::string Keep(const std::filesystem::path& record) {
        const std::lock_guard lock(mutex);
        if (!opened) {
            const std::filesystem::path file = pomu::HistoryFile();
            if (file.empty()) return "no folder for the history";
            pomu::Expected<pomu::HistoryStore> store = pomu::HistoryStore::Open(file);
            if (!store) return store.error().message();
            opened.emplace(std::move(*store));
        }
        const pomu::Expected<bool> kept = pomu::KeepRecord(*opened, record);
        return kept ? std::string() : kept.error().message();
    }
};

RecordHistory::RecordHistory(std::shared_ptr<FileSystem> files, QObject* owner)
    : files_(std::move(files)), owner_(owner), store_(std::make_shared<Store>()) {}

void RecordHistory::Keep(const QString& record) {
    if (owner_.isNull() || record.isEmpty()) return;
    const std::filesystem::path path = paths::ToPath(record);
    ++pending_;
    files_->Run<std::string>(
        owner_, {"history", paths::FromPath(path.parent_path()), record, {}},
        [store = store_, path] { return store->Keep(path); },
        [this](const std::string& why) {
            --pending_;
            unavailable_ = QString::fromStdString(why);
        });
}

}  // namespace disk
