/*
 * Numbers a slot's versions, adds their bytes on request, and writes one version's bytes to disk.
 * Listing with bytes asks the store twice, so the two answers can differ and are matched by
 * version id. An error from the store ends the listing.
 */
#include "history/version_list.h"

#include "record/system_file.h"
#include "reports/text_report_file.h"

namespace pomu {

Expected<std::vector<ListedVersion>> ListVersions(HistoryStore& store, const HistorySlot& slot,
                                                  bool withBytes) {
    Expected<std::vector<HistoryVersion>> versions = store.Versions(slot);
    if (!versions) return versions.error();
    std::vector<ListedVersion> listed;
    listed.reserve(versions->size());
    for (const HistoryVersion& version : *versions) {
        // Numbered before any are dropped below: if the second of three is forgotten meanwhile, 1
        // and 3 remain.
        listed.push_back({static_cast<int>(listed.size()) + 1, version, {}});
    }
    if (!withBytes) return listed;
    Expected<std::map<std::int64_t, std::string>> bytes = store.AllBytes(slot);
    if (!bytes) return bytes.error();
    // A version forgotten meanwhile (by another pomu) is left out; one kept meanwhile waits for
    // the next listing.
    std::erase_if(listed, [&bytes](ListedVersion& version) {
        const auto found = bytes->find(version.version.id);
        if (found == bytes->end()) return true;
        version.bytes = std::move(found->second);
        return false;
    });
    return listed;
}

Expected<void> WriteVersionFile(const std::filesystem::path& out, std::string_view bytes,
                                bool replace) {
    const std::filesystem::path made =
        replace ? TemporaryReportPath(out, static_cast<unsigned>(HistoryNow())) : out;
    Expected<SystemFile> file = SystemFile::OpenRegular(made, SystemFile::Access::kCreateNew);
    // Returning here keeps RemoveFile below away from a file that was already at `out`.
    if (!file) return file.error();
    const bool whole = file->WriteAll(bytes);
    // Closed even after a failed write, and before the rename or removal, which Windows can refuse
    // while a file is open.
    const bool closed = file->Close();
    Expected<void> written;
    if (!whole || !closed) written = file->Error();
    if (written && replace) written = ReplaceFile(made, out);
    if (!written) RemoveFile(made);
    return written;
}

}  // namespace pomu
