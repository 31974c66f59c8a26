#include "engine/base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace eng::files {

namespace fs = std::filesystem;

namespace {

// "<step> <path>: <reason>" with the reason taken from errno.
Error systemError(const std::string& step, const fs::path& path, int code = errno) {
    return Error{step + " " + path.string() + ": " +
                 std::error_code(code, std::generic_category()).message()};
}

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result; close can be the first to see a failed delayed write.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeFully(int fd, ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

fs::path folderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

int openFolder(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Syncs the folder through `opened` when it is open, else opens it now.
Result<void> syncFolder(const fs::path& folder, int opened = -1) {
    Fd dir(opened >= 0 ? opened : openFolder(folder));
    if (dir.get() < 0) return systemError("open folder", folder);
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return systemError("sync folder", folder);
    return {};
}

// Temporary files of `file` are named ".<name>.tmp-<pid>-<n>".
std::string temporaryPrefix(const fs::path& file) {
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict, falsely) on "." + std::string&&.
    std::string prefix(1, '.');
    prefix += file.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// A new, unused file beside the target, opened for writing; -1 with errno set on failure.
int createTemporary(const fs::path& file, fs::path& tmp) {
    static unsigned counter = 0;
    std::string base = temporaryPrefix(file) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = file.parent_path() / (base + std::to_string(counter++));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The temporary file that a write of `file` with a backup left holding the displaced backup,
// rewritten in place by the next write: overwriting blocks the file already has costs the disk
// far less than a new file, and the old backup is never deleted on the way (which costs as much
// again). It is only a temporary file: a start removes it like any other.
std::map<fs::path, fs::path>& spares() {
    static std::map<fs::path, fs::path> byFile;
    return byFile;
}

// The spare of `file`, opened for rewriting, and its status; -1 when there is none fit for it
// (then forgotten).
int openSpare(const fs::path& file, fs::path& tmp, struct stat& info) {
    auto it = spares().find(file);
    if (it == spares().end()) return -1;
    tmp = it->second;
    spares().erase(it);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    // A second name would mean another file shares these bytes: never write through it.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

// Swaps the two names in one step; false with errno set when the system cannot.
bool exchange(const fs::path& a, const fs::path& b) {
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)a, (void)b;
    errno = ENOSYS;
    return false;
#endif
}

bool isRegular(const fs::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void backupLost(const fs::path& file, const fs::path& backup) {
    log::warning("files: the previous " + file.string() + " could not be kept as " + backup.string() + ": " +
                 std::error_code(errno, std::generic_category()).message());
}

// Puts the synced temporary file in the place of `file`; with a backup, the old file becomes
// the backup. `fileRegular` and `backupRegular` say what the names held when the write began
// (asked then, off the commit's path); a name that changed since makes a swap fail, and the
// renames below take over. On success `spare` tells whether `tmp` is left holding the older
// backup (the next write's spare). On failure `file` is as it was and `tmp` still holds the
// new content.
Result<void> putInPlace(const fs::path& tmp, const fs::path& file, const fs::path* backup, bool fileRegular,
                        bool backupRegular, bool& spare) {
    spare = false;
    if (backup && fileRegular) {
        if (exchange(tmp, file)) {
            // `tmp` now names the old file. A crash here or after the next step leaves the new
            // file in place and a stale temporary, which the next start removes.
            spare = backupRegular && exchange(tmp, *backup);
            if (!spare && ::rename(tmp.c_str(), backup->c_str()) != 0) {
                backupLost(file, *backup);
                ::unlink(tmp.c_str());
            }
            return {};
        }
        if (::rename(file.c_str(), backup->c_str()) != 0) {
            backupLost(file, *backup);
        } else if (::rename(tmp.c_str(), file.c_str()) != 0) {
            Error error = systemError("replace", file);
            ::rename(backup->c_str(), file.c_str());
            return error;
        } else {
            return {};
        }
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) return systemError("replace", file);
    return {};
}

// Why `file` and `backup` cannot be written, or empty.
std::string badNames(const fs::path& file, const fs::path* backup) {
    if (file.filename().empty() || file.filename() == "." || file.filename() == "..")
        return "write " + file.string() + ": not a file name";
    if (backup &&
        (backup->filename().empty() || backup->parent_path() != file.parent_path() || *backup == file))
        return "write " + file.string() + ": the backup " + backup->string() +
               " must be another file of the same folder";
    return {};
}

Result<void> replace(const fs::path& file, ByteView bytes, const fs::path* backup) {
    AtomicWrite write = backup ? AtomicWrite(file, *backup) : AtomicWrite(file);
    write.append(bytes);
    return write.commit();
}

// "<pid>-<n>" after the prefix, and the pid.
bool temporarySuffix(std::string_view rest, pid_t& pid) {
    auto dash = rest.find('-');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 18 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return false;
    long long value = std::stoll(std::string(rest.substr(0, dash)));
    if (value <= 0 || value > 0x7fffffff) return false;
    pid = static_cast<pid_t>(value);
    return true;
}

std::string executableOf(const std::string& proc) {
    std::error_code ec;
    fs::path exe = fs::read_symlink(proc + "/exe", ec);
    return ec ? std::string() : exe.string();
}

// Whether a temporary file of process `pid` can no longer be written to: the process is gone,
// or it is another program that took its number, or it is this one, which writes no file
// while it asks.
bool abandoned(pid_t pid) {
    if (pid == ::getpid()) return true;
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::string theirs = executableOf("/proc/" + std::to_string(pid));
    std::string ours = executableOf("/proc/self");
    return !theirs.empty() && !ours.empty() && theirs != ours;
}

std::string utcStamp() {
    DateTime now = DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

Result<Bytes> readAll(const fs::path& file, std::size_t maxBytes) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return systemError("open", file);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return systemError("stat", file);
    if (S_ISDIR(info.st_mode)) return systemError("read", file, EISDIR);
    Bytes out;
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        out.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemError("read", file);
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > maxBytes - out.size())
            return Error{"read " + file.string() + ": larger than " + std::to_string(maxBytes) + " bytes"};
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

AtomicWrite::AtomicWrite(const fs::path& file) : file_(file) {
    if (auto bad = badNames(file, nullptr); !bad.empty()) error_ = Error{bad};
}

AtomicWrite::AtomicWrite(const fs::path& file, const fs::path& backup) : file_(file), backup_(backup) {
    if (auto bad = badNames(file, &backup); !bad.empty()) error_ = Error{bad};
}

AtomicWrite::~AtomicWrite() {
    if (folderFd_ >= 0) ::close(folderFd_);
    if (done_) return;
    if (fd_ >= 0) ::close(fd_);
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
}

bool AtomicWrite::fail(Error error) {
    if (!error_) error_ = std::move(error);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
    tmp_.clear();
    return false;
}

bool AtomicWrite::open() {
    if (error_ || done_) return false;
    if (fd_ >= 0) return true;
    struct stat spare {};
    int opened = backup_ ? openSpare(file_, tmp_, spare) : -1;
    bool fresh = opened < 0;
    if (fresh) opened = createTemporary(file_, tmp_);
    if (opened < 0) {
        tmp_.clear();
        return fail(systemError("create temporary file in", folderOf(file_)));
    }
    fd_ = opened;
    // Opened now so the commit only syncs it; on failure the commit tries again and reports.
    folderFd_ = openFolder(folderOf(file_));
    opened_ = fresh ? 0 : static_cast<std::size_t>(spare.st_size);
    // What the names hold, asked here while the rest of the content is still being made, so the
    // commit goes straight from the sync to the swaps.
    struct stat old {};
    fileRegular_ = ::lstat(file_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    backupRegular_ = backup_ && isRegular(*backup_);
    // A replaced file keeps its permissions (a private save stays private); through a link, its
    // target's.
    bool known = fileRegular_ || (::stat(file_.c_str(), &old) == 0 && S_ISREG(old.st_mode));
    if (known && (fresh || (spare.st_mode & 07777) != (old.st_mode & 07777))) ::fchmod(fd_, old.st_mode & 07777);
    return true;
}

void AtomicWrite::append(ByteView part) {
    if (!open()) return;
    if (!writeFully(fd_, part)) {
        fail(systemError("write", tmp_));
        return;
    }
    size_ += part.size();
#ifdef SYNC_FILE_RANGE_WRITE
    // Starts the disk on the whole pages written so far, so the commit's sync waits for less.
    // Only a hint: the sync at the commit is what makes the content safe.
    constexpr std::size_t kPage = 4096;
    const std::size_t whole = size_ / kPage * kPage;
    if (whole > started_) {
        ::sync_file_range(fd_, static_cast<off_t>(started_), static_cast<off_t>(whole - started_),
                          SYNC_FILE_RANGE_WRITE);
        started_ = whole;
    }
#endif
}

Result<void> AtomicWrite::commit() {
    if (done_) return Error{"write " + file_.string() + ": already committed"};
    if (!open()) {
        done_ = true;
        return *error_;
    }
    // A spare may have been longer.
    if (opened_ > size_ && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) fail(systemError("truncate", tmp_));
    // The data and the size; the rest of the inode (times) need not reach the disk first.
    else if (::fdatasync(fd_) != 0) fail(systemError("sync", tmp_));
    else if (::close(std::exchange(fd_, -1)) != 0) fail(systemError("close", tmp_));
    done_ = true;
    if (error_) return *error_;
    const fs::path* backup = backup_ ? &*backup_ : nullptr;
    bool spare = false;
    if (auto placed = putInPlace(tmp_, file_, backup, fileRegular_, backupRegular_, spare); !placed) {
        ::unlink(tmp_.c_str());
        return placed;
    }
    if (spare) spares()[file_] = tmp_;
    return syncFolder(folderOf(file_), std::exchange(folderFd_, -1));
}

Result<void> writeAtomic(const fs::path& file, ByteView bytes) {
    return replace(file, bytes, nullptr);
}

Result<void> writeAtomic(const fs::path& file, ByteView bytes, const fs::path& backup) {
    return replace(file, bytes, &backup);
}

std::vector<fs::path> removeStaleTemporaries(const fs::path& file) {
    fs::path folder = folderOf(file);
    std::string prefix = temporaryPrefix(file);
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        pid_t pid = 0;
        if (name.compare(0, prefix.size(), prefix) != 0 ||
            !temporarySuffix(std::string_view(name).substr(prefix.size()), pid))
            continue;
        std::error_code kind;
        if (it->is_regular_file(kind) && abandoned(pid)) stale.push_back(it->path());
    }
    std::vector<fs::path> removed;
    for (const fs::path& p : stale)
        if (::unlink(p.c_str()) == 0) removed.push_back(p);
    return removed;
}

Result<void> copyAtomic(const fs::path& from, const fs::path& to) {
    auto bytes = readAll(from);
    if (!bytes) return Error{bytes.error()};
    return writeAtomic(to, bytes.value());
}

Result<fs::path> moveAside(const fs::path& file) {
    std::string base = file.string() + ".broken-" + utcStamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path candidate = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found) continue;
        if (::rename(file.c_str(), candidate.c_str()) != 0) return systemError("move aside", file);
        return candidate;
    }
    return Error{"move aside " + file.string() + ": no unused name left"};
}

}  // namespace eng::files
