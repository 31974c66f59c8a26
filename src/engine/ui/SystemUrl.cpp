/*
 * Checks a web address and hands it to the installed opener, or to xdg-open as a child process
 * when none is installed. openUrl is the way in: isOpenableUrl decides, then one of the two
 * openers runs. Started children are remembered by pid and collected at the next system open, so
 * the caller does not block on them.
 */
#include "engine/ui/SystemUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace eng {

namespace {

UrlOpener& installed() {
    static UrlOpener opener;
    return opener;
}

// Openers already started are reaped on later calls, never waited for.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinished() {
    auto& pids = children();
    for (std::size_t i = 0; i < pids.size();) {
        int status = 0;
        // Zero means the child still runs. Its pid means it has just been collected and -1 that it
        // cannot be waited for; both are dropped. The last entry takes the free place, so the
        // index stays to check that one too.
        if (waitpid(pids[i], &status, WNOHANG) != 0) {
            pids[i] = pids.back();
            pids.pop_back();
        } else {
            ++i;
        }
    }
}

void systemOpen(const std::string& url) {
    reapFinished();
    // argv, no shell: the address is one argument whatever it holds.
    std::string program = "xdg-open";
    // argv takes pointers to writable characters, hence the copy.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno.
    const int failed = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("could not open " + url + ": " + std::strerror(failed));
        return;
    }
    children().push_back(pid);
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

void setUrlOpener(UrlOpener opener) {
    installed() = std::move(opener);
}

bool isOpenableUrl(std::string_view url) {
    if (!startsWith(url, "http://") && !startsWith(url, "https://")) return false;
    for (const char c : url) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fall under the 0x20
        // test.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log::warning("not an http(s) address, not opened: \"" + url + "\"");
        return false;
    }
    if (installed())
        installed()(url);
    else
        systemOpen(url);
    // True means the address was passed on, not that a browser opened it.
    return true;
}

}  // namespace eng
