// A save must survive the process dying at any moment: a child process saves a growing profile
// over and over and is killed with SIGKILL at random moments; after every kill the store must
// read back a complete profile, the newest save or the one before it, and never fall back to
// the backup or the default copy. The backup must then be an older complete save, and opening
// the store removes what the killed save left behind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>

#include "StoreFixture.h"
#include "game/profile/ProfileStore.h"

namespace {

using game::ProfileStore;
using game::VelaFileManager;
using profiletest::StoreTest;
namespace fs = std::filesystem;

constexpr int kKills = 200;

std::string flagOf(int save) {
    return "save" + std::to_string(save);
}

// Save n holds n coins and the flags of every save from 1 to n. The child starts from the
// profile the parent last read (the cache it was read into comes along with the fork), reports 0
// once running, then the number of every save done.
[[noreturn]] void saveForever(game::UserData& user, int reportTo) {
    int ready = 0;
    if (write(reportTo, &ready, sizeof ready) != sizeof ready) _exit(5);
    for (int n = user.CoinNum() + 1;; ++n) {
        user.CoinNum(n);
        user.SetFlag(flagOf(n), n);
        if (!ProfileStore::SaveUserData(user)) _exit(4);
        if (write(reportTo, &n, sizeof n) != sizeof n) _exit(5);
    }
}

// The newest save the child reported as done, or `last` when it reported none.
int drainReports(int from, int last) {
    int n = 0;
    while (read(from, &n, sizeof n) == sizeof n)
        if (n > 0) last = n;
    return last;
}

using Clock = std::chrono::steady_clock;

int microsSince(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

TEST_F(StoreTest, SavesSurviveKillsAtRandomMoments) {
    std::shared_ptr<game::UserData> live = ProfileStore::LoadAtStartup();
    ASSERT_TRUE(live);
    live->CoinNum(1);
    live->SetFlag(flagOf(1), 1);
    ASSERT_TRUE(ProfileStore::SaveUserData(*live));
    // Half the kills wait for the child's first save to be done. Every kill then lands at a
    // random moment within about one save, whose length (it depends on the disk and the load)
    // is measured on the children as the test goes.
    int saveMicros = 1000;
    int newest = 1;
    int advanced = 0;  // kills after which a newer save was on disk
    std::mt19937 rng(20240501);

    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            saveForever(*live, fds[1]);
        }
        close(fds[1]);
        int report = -1;
        ASSERT_EQ(read(fds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report))
            << "the child could not start";
        int waitedFor = newest;
        if (rng() % 2) {
            Clock::time_point start = Clock::now();
            ASSERT_EQ(read(fds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
            saveMicros = (saveMicros + microsSince(start)) / 2;
            waitedFor = report;
        }
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, saveMicros * 5 / 4)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        int reported = drainReports(fds[0], waitedFor);
        close(fds[0]);

        VelaFileManager::ClearCache();
        auto record = VelaFileManager::getFileData("userData");
        ASSERT_TRUE(record);
        auto back = record->fileBody.as<game::UserData>();
        ASSERT_TRUE(back);
        int saved = back->CoinNum();
        ASSERT_TRUE(saved == reported || saved == reported + 1)
            << "kill " << kill << ": read save " << saved << ", the newest reported is " << reported;
        ASSERT_EQ(back->flag.size(), static_cast<std::size_t>(saved)) << "save " << saved << " is incomplete";
        ASSERT_EQ(back->GetFlag(flagOf(saved)), saved);
        EXPECT_TRUE(filesNamed(writable(), ".tmp-").empty())
            << "kill " << kill << ": a temporary file is left";
        if (fs::exists(backupOf(stored()))) {
            auto previous =
                VelaFileManager::readVelaFileData(backupOf(stored()))->fileBody.as<game::UserData>();
            ASSERT_TRUE(previous);
            EXPECT_LT(previous->CoinNum(), saved) << "kill " << kill << ": the backup is not an older save";
            EXPECT_EQ(previous->flag.size(), static_cast<std::size_t>(previous->CoinNum()));
        }
        advanced += saved > newest ? 1 : 0;
        newest = saved;
        live = back;
    }
    EXPECT_TRUE(brokenFiles(writable()).empty()) << "no stored file was ever damaged";
    EXPECT_FALSE(loggedSomething("from its backup"));
    // The kills must have hit both kinds of moment: before a save was complete and after.
    EXPECT_GT(advanced, kKills / 20);
    EXPECT_LT(advanced, kKills - kKills / 20);
}

}  // namespace
