#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/base/DateTime.h"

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

// A new, unused file beside the target, opened for writing; -1 with errno set on failure.
int createTemporary(const fs::path& file, fs::path& tmp) {
    static unsigned counter = 0;
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict, falsely) on "." + std::string&&.
    std::string base(1, '.');
    base += file.filename().string();
    base += ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = file.parent_path() / (base + std::to_string(counter++));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

Result<void> syncFolder(const fs::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return systemError("open folder", folder);
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return systemError("sync folder", folder);
    return {};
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

Result<void> writeAtomic(const fs::path& file, ByteView bytes) {
    if (file.filename().empty() || file.filename() == "." || file.filename() == "..")
        return Error{"write " + file.string() + ": not a file name"};
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::path tmp;
    Fd fd(createTemporary(file, tmp));
    if (fd.get() < 0) return systemError("create temporary file in", folder);

    auto fail = [&tmp](Error error) {
        ::unlink(tmp.c_str());
        return error;
    };
    // A replaced file keeps its permissions (a private save stays private).
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);
    if (!writeFully(fd.get(), bytes)) return fail(systemError("write", tmp));
    if (::fsync(fd.get()) != 0) return fail(systemError("sync", tmp));
    if (!fd.close()) return fail(systemError("close", tmp));
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail(systemError("replace", file));
    return syncFolder(folder);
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
