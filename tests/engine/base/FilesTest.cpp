/*
 * Runs the file helpers on a real folder and checks the content of the files as well as which
 * names remain. A write goes to a temporary beside the target and takes the target's name once
 * complete, so listing the folder shows whether a success or failure left anything behind. With a
 * backup, the previous content moves to the backup name, and an older backup becomes a spare for
 * the next write. Failures are provoked for real, by a size limit, missing folders and forked
 * processes, which ties the tests to Linux and its /proc.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// Each test works in its own empty folder.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name together keep test runs at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("vela-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process number may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A directory is listed in no particular order, hence the sort. Names that start with a dot
    // are included, so temporaries show up, and they come before names that start with a letter.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string contentOf(const fs::path& p) const { return toText(files::readAll(p).value()); }
    // Runs `write` with files limited to 1000 bytes, which makes a longer write fail half-way,
    // even for root.
    template <typename Write>
    static Result<void> underSizeLimit(const Write& write) {
        struct rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write returns the error "File too large" instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Lowering just the soft limit lets the process raise it again afterwards without special
        // rights.
        small.rlim_cur = 1000;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            ADD_FAILURE() << "cannot limit the file size";
            return Error{"no limit"};
        }
        Result<void> r = write();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The handler goes back after the limit, so no write can meet the small limit while the
        // signal would end the process.
        std::signal(SIGXFSZ, oldHandler);
        return r;
    }

    fs::path dir;
};

TEST_F(Files, WriteCreatesAndReplacesWithoutLeavingTemporaries) {
    fs::path file = dir / "save.bytes";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("first")));
    EXPECT_EQ(contentOf(file), "first");
    ASSERT_TRUE(files::writeAtomic(file, asBytes("second, longer")));
    // Empty content still has to create a file; a write of nothing must not be skipped.
    ASSERT_TRUE(files::writeAtomic(dir / "empty", {}));
    EXPECT_EQ(contentOf(file), "second, longer");
    EXPECT_EQ(contentOf(dir / "empty"), "");
    EXPECT_EQ(entries(), (std::vector<std::string>{"empty", "save.bytes"}));
}

TEST_F(Files, WriteWithBackupKeepsThePreviousContent) {
    fs::path file = dir / "save.bytes";
    fs::path backup = dir / "save.bytes.backup";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("first"), backup));
    EXPECT_EQ(entries(), std::vector<std::string>{"save.bytes"}) << "no old file, so no backup yet";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("second"), backup));
    EXPECT_EQ(entries(), (std::vector<std::string>{"save.bytes", "save.bytes.backup"}));
    ASSERT_TRUE(files::writeAtomic(file, asBytes("third, longer"), backup));
    EXPECT_EQ(contentOf(file), "third, longer");
    EXPECT_EQ(contentOf(backup), "second");

    // The older backup stays as the one temporary file, which the next write rewrites.
    auto spare = [&] {
        // The spare's name starts with a dot, so it sorts first. The empty check keeps front()
        // from being called on an empty list after a failed expectation.
        std::vector<std::string> names = entries();
        EXPECT_EQ(names.size(), 3u);
        return names.empty() ? std::string() : names.front();
    };
    std::string first = spare();
    EXPECT_EQ(first.rfind(".save.bytes.tmp-", 0), 0u) << first;
    // Three names rotate here: the spare is rewritten and becomes the file, the file becomes the
    // backup, and the backup takes over the spare's name. So "4th" is now the file, "third,
    // longer" the backup and "second" the spare, still under the name saved in first.
    ASSERT_TRUE(files::writeAtomic(file, asBytes("4th"), backup));
    EXPECT_EQ(contentOf(file), "4th");
    EXPECT_EQ(contentOf(backup), "third, longer");
    EXPECT_EQ(spare(), first);
    EXPECT_EQ(contentOf(dir / first), "second");

    // A spare that another name shares is left alone, not written through.
    fs::create_hard_link(dir / first, dir / "outside");
    // The spare and "outside" are one file with two names. Rewriting it in place would change
    // "outside" as well, so the write has to use another file.
    ASSERT_TRUE(files::writeAtomic(file, asBytes("fifth"), backup));
    EXPECT_EQ(contentOf(file), "fifth");
    EXPECT_EQ(contentOf(backup), "4th");
    EXPECT_EQ(contentOf(dir / "outside"), "second");

    // The backup is made by renaming, and a rename is limited to one file system; asking for the
    // same folder guarantees that.
    auto elsewhere = files::writeAtomic(file, asBytes("x"), dir / "sub" / "save.bytes.backup");
    ASSERT_FALSE(elsewhere);
    EXPECT_NE(elsewhere.error().find("same folder"), std::string::npos) << elsewhere.error();
    // A backup under the file's own name would overwrite what it is meant to keep, so it is
    // refused before anything changes.
    EXPECT_FALSE(files::writeAtomic(file, asBytes("x"), file));
    EXPECT_EQ(contentOf(file), "fifth");
}

TEST_F(Files, ReplacedFileKeepsItsPermissions) {
    fs::path file = dir / "private";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("a")));
    // The replacement is a new file, so without copying the mode a private file would become
    // readable to others at its next write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(files::writeAtomic(file, asBytes("b")));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Also when the write goes through the spare, which still has the older backup's mode.
    fs::path saved = dir / "saved";
    fs::path backup = dir / "saved.backup";
    // It takes three writes to get a spare: the first makes the file, the second the backup, and
    // the third leaves the older backup over.
    for (const char* text : {"1", "2", "3"})
        ASSERT_TRUE(files::writeAtomic(saved, asBytes(text), backup));
    fs::permissions(saved, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(files::writeAtomic(saved, asBytes("4"), backup));
    EXPECT_EQ(fs::status(saved).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contentOf(saved), "4");
}

TEST_F(Files, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    fs::path file = dir / "save.bytes";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("old")));

    // 5000 bytes against a limit of 1000 make the write itself fail, after the temporary has been
    // created.
    auto r = underSizeLimit([&] { return files::writeAtomic(file, Bytes(5000, 'n')); });

    ASSERT_FALSE(r);
    // The error has to name both the failed step and the system's reason.
    EXPECT_NE(r.error().find("write"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("File too large"), std::string::npos) << r.error();
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"save.bytes"});
}

TEST_F(Files, FailedWriteWithBackupKeepsFileAndBackup) {
    fs::path file = dir / "save.bytes";
    fs::path backup = dir / "save.bytes.backup";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("older"), backup));
    // After two writes there is a file and a backup but no spare yet, so a third name after the
    // failure could only be a leftover.
    ASSERT_TRUE(files::writeAtomic(file, asBytes("old"), backup));
    auto r = underSizeLimit([&] { return files::writeAtomic(file, Bytes(5000, 'n'), backup); });

    ASSERT_FALSE(r);
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_EQ(contentOf(backup), "older");
    EXPECT_EQ(entries(), (std::vector<std::string>{"save.bytes", "save.bytes.backup"}));
}

// The descriptors this process has open.
std::size_t openDescriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(Files, AWriteInPartsReplacesAtCommitAndADroppedOneChangesNothing) {
    fs::path file = dir / "save.bytes";
    fs::path backup = dir / "save.bytes.backup";
    // Counted before the first write, so a descriptor left open by any path through this test
    // shows up at the end.
    const std::size_t descriptors = openDescriptors();
    ASSERT_TRUE(files::writeAtomic(file, asBytes("older"), backup));
    ASSERT_TRUE(files::writeAtomic(file, asBytes("old"), backup));
    std::vector<std::string> before = entries();
    {
        // The inner scope destroys the writer without a commit, which has to remove its temporary.
        files::AtomicWrite dropped(file, backup);
        dropped.append(asBytes("half of a "));
        EXPECT_EQ(contentOf(file), "old") << "nothing is replaced before the commit";
    }
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(contentOf(file), "old");

    files::AtomicWrite parts(file, backup);
    for (const char* part : {"new ", "", "content"})
        parts.append(asBytes(part));
    ASSERT_TRUE(parts.commit());
    EXPECT_EQ(contentOf(file), "new content");
    EXPECT_EQ(contentOf(backup), "old");
    // The first commit has already renamed the temporary, so there is nothing left for a second
    // one to put in place.
    EXPECT_FALSE(parts.commit()) << "once only";

    // The first failure sticks and the commit reports it.
    files::AtomicWrite nowhere(dir / "missing" / "f");
    // Neither the constructor nor append reports an error here, so commit is where the caller
    // learns about it. It must name the first cause, the missing folder, and not what the later
    // appends ran into.
    nowhere.append(asBytes("x"));
    nowhere.append(asBytes("y"));
    auto r = nowhere.commit();
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("create temporary file"), std::string::npos) << r.error();
    auto tooLong = underSizeLimit([&] {
        // The first 600 bytes fit under the limit of 1000 and the next 600 do not. The short part
        // after them must not make the write look complete, or a file with a gap would replace the
        // good one.
        files::AtomicWrite big(file, backup);
        big.append(Bytes(600, 'n'));
        big.append(Bytes(600, 'n'));
        big.append(asBytes("end"));
        return big.commit();
    });
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(contentOf(file), "new content");
    EXPECT_EQ(openDescriptors(), descriptors) << "every write, dropped, failed or done, closes what it opened";
}

// A process that has ended (and been reaped), so its number names no process.
pid_t endedProcess() {
    pid_t child = fork();
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or print twice.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A running process of another program, stopped by its owner.
class OtherProgram {
public:
    // Returns once the child really runs "sleep". Between fork and exec the child still counts as
    // this program, and its temporaries would then be kept as those of a sibling. If exec fails,
    // the child ends with 127 and does not go on to run the tests a second time.
    OtherProgram() : pid_(fork()) {
        if (pid_ == 0) {
            execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        // exec has happened once the process no longer runs this program.
        std::string self = fs::read_symlink("/proc/self/exe").string();
        // Waits at most 500 * 2 ms, about a second, so a failed exec cannot hang the test.
        for (int i = 0; i < 500; ++i) {
            std::error_code ec;
            fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid_) + "/exe", ec);
            if (!ec && exe.string() != self) break;
            usleep(2000);
        }
    }
    ~OtherProgram() {
        // The sleep would end by itself after 30 seconds, but it is killed and reaped here so that
        // no zombie process remains.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

TEST_F(Files, StaleTemporariesOfDeadOrForeignWritersAreRemoved) {
    fs::path file = dir / "save.bytes";
    ASSERT_TRUE(files::writeAtomic(file, asBytes("saved")));
    OtherProgram other;
    // A running process of this program (it may be writing right now).
    pid_t sibling = fork();
    // The child waits until it is killed. Being a plain fork, it runs the same executable, which
    // is what marks it as a possible writer.
    if (sibling == 0) {
        pause();
        _exit(0);
    }
    // Temporaries are named after the target with a leading dot, followed by ".tmp-", the writer's
    // process number and a counter.
    auto tmp = [](pid_t pid, const std::string& rest = "-0") {
        return ".save.bytes.tmp-" + std::to_string(pid) + rest;
    };
    std::string dead = tmp(endedProcess(), "-12");
    // Three kinds of writer count as gone: an ended process, the calling process itself although
    // it is running, and a running process of another program that got the number.
    std::vector<std::string> stale{dead, tmp(getpid()), tmp(other.pid())};
    // A live sibling's file is kept, and so is a name that does not fit the pattern exactly:
    // letters for the number, a character too many, or no number at all. The temporary of another
    // target and the backup stay as well.
    std::vector<std::string> kept{tmp(sibling),
                                  ".save.bytes.tmp-x-1",
                                  dead + "x",
                                  ".save.bytes.tmp--1",
                                  ".other.bytes" + dead.substr(std::string(".save.bytes").size()),
                                  "save.bytes.backup"};
    for (const auto& name : stale)
        ASSERT_TRUE(files::writeAtomic(dir / name, asBytes("partial")));
    for (const auto& name : kept)
        ASSERT_TRUE(files::writeAtomic(dir / name, asBytes("keep")));

    // The sibling has to be alive during this call, so it is killed afterwards.
    std::vector<fs::path> removed = files::removeStaleTemporaries(file);
    kill(sibling, SIGKILL);
    waitpid(sibling, nullptr, 0);

    std::vector<std::string> removedNames;
    for (const auto& p : removed)
        removedNames.push_back(p.filename().string());
    // The order of the returned paths is not part of the contract, so both lists are sorted before
    // they are compared.
    std::sort(removedNames.begin(), removedNames.end());
    std::sort(stale.begin(), stale.end());
    EXPECT_EQ(removedNames, stale);
    kept.push_back("save.bytes");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
    // A folder that does not exist simply yields nothing, with no exception.
    EXPECT_TRUE(files::removeStaleTemporaries(dir / "absent" / "f").empty());
}

TEST_F(Files, WriteOverAFolderOrIntoAMissingFolderFails) {
    fs::create_directories(dir / "taken" / "inside");
    // The temporary can be written, but a file cannot be renamed over a folder, so the failure
    // comes in the last step. The listing below shows that the temporary is removed even then.
    auto overFolder = files::writeAtomic(dir / "taken", asBytes("x"));
    ASSERT_FALSE(overFolder);
    EXPECT_NE(overFolder.error().find("replace"), std::string::npos) << overFolder.error();
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    EXPECT_EQ(entries(), std::vector<std::string>{"taken"});

    auto missing = files::writeAtomic(dir / "nowhere" / "f", asBytes("x"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("No such file or directory"), std::string::npos) << missing.error();
    // ".." names a folder and not a file, so there is no target to write to.
    EXPECT_FALSE(files::writeAtomic(dir / "..", asBytes("x")));
}

TEST_F(Files, ReadFailuresNameTheFileAndTheReason) {
    auto missing = files::readAll(dir / "absent");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find((dir / "absent").string()), std::string::npos);
    EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
    // On Linux a folder can be opened for reading and the error comes from the read, so that step
    // has to be checked too.
    auto folder = files::readAll(dir);
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().find("Is a directory"), std::string::npos) << folder.error();

    ASSERT_TRUE(files::writeAtomic(dir / "big", Bytes(200'000, 'b')));
    EXPECT_EQ(files::readAll(dir / "big").value().size(), 200'000u);
    // A file over the cap is an error; cutting it to the first 100'000 bytes would pass off part
    // of a file as the whole.
    auto capped = files::readAll(dir / "big", 100'000);
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.error().find("larger than 100000 bytes"), std::string::npos) << capped.error();
}

TEST_F(Files, CopyAtomicReplacesTheTargetAndFailsCleanly) {
    ASSERT_TRUE(files::writeAtomic(dir / "a", asBytes("from a")));
    ASSERT_TRUE(files::writeAtomic(dir / "b", asBytes("old b")));
    ASSERT_TRUE(files::copyAtomic(dir / "a", dir / "b"));
    EXPECT_EQ(contentOf(dir / "b"), "from a");
    // A failed read of the source must end the copy before the target is touched.
    EXPECT_FALSE(files::copyAtomic(dir / "absent", dir / "b"));
    EXPECT_EQ(contentOf(dir / "b"), "from a");
}

TEST_F(Files, MoveAsideUsesTheUtcTimeAndNeverReusesAName) {
    // The zone is 9 hours ahead of UTC, so local time in the name would show 14:06:07 and not
    // 05:06:07.
    ManualWallClock clock(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc), TimeSpan(9, 0, 0));
    WallClock::install(&clock);
    fs::path file = dir / "userData.bytes";
    std::vector<std::string> moved;
    // The clock stands still, so all three moves want the same name. The later ones add -1 and -2
    // and do not overwrite an earlier damaged copy.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(files::writeAtomic(file, asBytes("damaged " + std::to_string(i))));
        auto r = files::moveAside(file);
        ASSERT_TRUE(r) << r.error();
        moved.push_back(r.value().filename().string());
    }
    // The last round has moved the file away, so this call finds nothing to move and must return
    // an error.
    auto missing = files::moveAside(file);
    WallClock::install(nullptr);

    EXPECT_EQ(moved, (std::vector<std::string>{"userData.bytes.broken-20260304T050607Z",
                                               "userData.bytes.broken-20260304T050607Z-1",
                                               "userData.bytes.broken-20260304T050607Z-2"}));
    EXPECT_EQ(contentOf(dir / moved[0]), "damaged 0");
    EXPECT_EQ(contentOf(dir / moved[2]), "damaged 2");
    EXPECT_FALSE(fs::exists(file));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
}

}  // namespace
