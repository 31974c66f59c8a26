#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file in the same folder,
// is flushed and synced, renamed over the old file, and the folder is synced: after a crash or a
// failure the file holds either its old content or the new one, never a mix. Failures come back
// as results naming the step and the system's reason; nothing here throws.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace eng::files {

// Reads refuse files larger than this unless the caller allows more: stored files are small, and
// a runaway file must not take all memory.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// The whole file. Fails for a missing or unreadable file, a folder, or more than maxBytes.
Result<Bytes> readAll(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);

// Replaces the file's content. On failure the old file (if any) is left as it was and the
// temporary file is removed. The folder must exist.
Result<void> writeAtomic(const std::filesystem::path& file, ByteView bytes);
// The same, and the file's previous content (when there is a file) becomes `backup`, in the
// same folder. The new file is swapped in with the old one in one step, then swapped with the
// backup, so the file is never absent; one folder sync covers both. The older backup is not
// deleted: it stays as a temporary file that the next write of this file rewrites in place
// (cheaper for the disk than a new file). Where the system cannot swap, the old file is renamed
// to the backup first, and a crash between the two renames leaves the backup (the previous
// content) and no file. A backup that cannot be kept is logged; the write itself has then still
// succeeded.
Result<void> writeAtomic(const std::filesystem::path& file, ByteView bytes,
                         const std::filesystem::path& backup);

// A writeAtomic for content that comes in parts: the temporary file is opened by the first part
// (or the commit) and each part is written to it at once, so the writing overlaps the making of
// what follows. Nothing replaces the file before commit; an AtomicWrite dropped uncommitted
// removes its temporary file. The first failure sticks: later parts are ignored and commit
// reports it, the file left as it was.
class AtomicWrite {
public:
    explicit AtomicWrite(const std::filesystem::path& file);
    // With the backup kept as writeAtomic's.
    AtomicWrite(const std::filesystem::path& file, const std::filesystem::path& backup);
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;
    ~AtomicWrite();

    void append(ByteView part);
    // Syncs the content and puts it in the file's place. Once only.
    Result<void> commit();

private:
    bool open();
    bool fail(Error error);

    std::filesystem::path file_;
    std::optional<std::filesystem::path> backup_;
    std::filesystem::path tmp_;
    int fd_ = -1;
    int folderFd_ = -1;
    std::size_t size_ = 0;
    std::size_t started_ = 0;  // bytes whose writing to the disk has been started
    std::size_t opened_ = 0;   // the size of the temporary file when opened (a spare has one)
    bool fileRegular_ = false;
    bool backupRegular_ = false;
    std::optional<Error> error_;
    bool done_ = false;
};

// Copies `from` over `to` with the same guarantee as writeAtomic.
Result<void> copyAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporary files that writes of `file` left in its folder when their process died
// before finishing: only names of the writer's pattern (".<name>.tmp-<pid>-<n>") whose process
// is gone, or is another program now, or is this process (whose writes are all finished when it
// asks). Returns the files removed.
std::vector<std::filesystem::path> removeStaleTemporaries(const std::filesystem::path& file);

// Renames a damaged file out of the way so that it is kept for inspection and never overwritten
// by the next save: "<name>.broken-<UTC yyyyMMddTHHmmssZ>", with "-1", "-2", ... added when that
// name is taken. Returns the new path.
Result<std::filesystem::path> moveAside(const std::filesystem::path& file);

}  // namespace eng::files
