#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file in the same folder,
// is flushed and synced, renamed over the old file, and the folder is synced: after a crash or a
// failure the file holds either its old content or the new one, never a mix. Failures come back
// as results naming the step and the system's reason; nothing here throws.

#include <cstddef>
#include <filesystem>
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
