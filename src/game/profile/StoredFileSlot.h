#pragma once
// One stored file that a crash or a failed write cannot lose: "<file>" and its backup
// "<file>.backup", the previous good content, beside it. A save replaces the file atomically
// and the current file becomes the backup; a read falls back from the file to the backup, and a
// file that exists but cannot be used is moved aside (kept, never overwritten) and logged.
// Opening a slot (its first read) removes the temporary files of saves that died.

#include <filesystem>
#include <functional>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/reflect/ObjectStream.h"

namespace game {

class StoredFileSlot {
public:
    // Turns a file's bytes into its object; throws (any std::exception) for bytes it cannot use.
    using Open = std::function<eng::StreamObject(eng::ByteView)>;

    explicit StoredFileSlot(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backup() const;

    // The object of the file, else of the backup; empty when neither exists or can be used.
    // Removes the file's stale temporary files first.
    eng::StreamObject load(const Open& open) const;
    // Replaces the file's content. A current file that this run has not yet seen to be good is
    // checked with `open` first: a good one becomes the backup, a bad one is moved aside. On
    // failure the file is as it was and the error says why.
    eng::Result<void> save(eng::ByteView bytes, const Open& open) const;
    // The same with the bytes given in order by `make` while it makes them: each part is written
    // at once. What `make` throws leaves the file as it was and reaches the caller.
    using Make = std::function<void(const std::function<void(eng::ByteView)>& part)>;
    eng::Result<void> save(const Make& make, const Open& open) const;

private:
    std::filesystem::path file_;
};

}  // namespace game
