#include "game/profile/StoredFileSlot.h"

#include <exception>
#include <set>
#include <string>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Files this run has read or written successfully: safe to keep as a backup without a check.
std::set<fs::path>& knownGood() {
    static std::set<fs::path> files;
    return files;
}

bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

void moveAside(const fs::path& file, const std::string& why) {
    knownGood().erase(file);
    auto aside = eng::files::moveAside(file);
    if (aside)
        eng::log::error("file store: " + file.string() + " cannot be read (" + why + "); kept as " +
                        aside.value().string());
    else
        eng::log::error("file store: " + file.string() + " cannot be read (" + why +
                        ") and could not be moved aside: " + aside.error());
}

// The object of one file; empty (after moving a bad file aside) when it cannot be used.
eng::StreamObject tryOpen(const fs::path& file, const StoredFileSlot::Open& open) {
    if (!present(file)) return {};
    auto bytes = eng::files::readAll(file);
    if (!bytes) {
        moveAside(file, bytes.error());
        return {};
    }
    try {
        eng::StreamObject object = open(bytes.value());
        if (!object.empty()) {
            knownGood().insert(file);
            return object;
        }
        moveAside(file, "it holds no object");
    } catch (const std::exception& e) {
        moveAside(file, e.what());
    }
    return {};
}

}  // namespace

fs::path StoredFileSlot::backup() const {
    return fs::path(file_.string() + ".backup");
}

eng::StreamObject StoredFileSlot::load(const Open& open) const {
    for (const fs::path& stale : eng::files::removeStaleTemporaries(file_))
        eng::log::info("file store: removed " + stale.string() + ", left by a save that did not finish");
    if (auto object = tryOpen(file_, open)) return object;
    if (auto object = tryOpen(backup(), open)) {
        eng::log::warning("file store: read " + file_.string() + " from its backup");
        return object;
    }
    return {};
}

eng::Result<void> StoredFileSlot::save(eng::ByteView bytes, const Open& open) const {
    return save([&](const std::function<void(eng::ByteView)>& part) { part(bytes); }, open);
}

eng::Result<void> StoredFileSlot::save(const Make& make, const Open& open) const {
    // Only a good file may become the backup: a bad one is moved aside by the check.
    bool keep = present(file_) && (knownGood().count(file_) || !tryOpen(file_, open).empty());
    knownGood().erase(file_);
    eng::files::AtomicWrite write = keep ? eng::files::AtomicWrite(file_, backup()) : eng::files::AtomicWrite(file_);
    make([&](eng::ByteView part) { write.append(part); });
    auto written = write.commit();
    if (!written) return written;
    knownGood().insert(file_);
    return {};
}

}  // namespace game
