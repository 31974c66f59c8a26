// A save must survive the process dying at any moment: a child process saves a growing profile
// over and over and is killed with SIGKILL at random moments; after every kill the store must
// read back a complete profile, the newest save or the one before it, and never fall back to
// the backup or the default copy.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <string>

#include "StoreFixture.h"
#include "game/profile/ProfileStore.h"

namespace {

using game::ProfileStore;
using game::VelaFileManager;
using profiletest::StoreTest;

constexpr int kKills = 200;

std::string flagOf(int save) {
    return "save" + std::to_string(save);
}

// Save n holds n coins and the flags of every save from 1 to n. Reports 0 once the profile is
// read, then the number of every save done.
[[noreturn]] void saveForever(int reportTo) {
    VelaFileManager::ClearCache();
    auto user = ProfileStore::LoadAtStartup();
    if (!user) _exit(3);
    int ready = 0;
    if (write(reportTo, &ready, sizeof ready) != sizeof ready) _exit(5);
    for (int n = user->CoinNum() + 1;; ++n) {
        user->CoinNum(n);
        user->SetFlag(flagOf(n), n);
        if (!ProfileStore::SaveUserData(*user)) _exit(4);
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

TEST_F(StoreTest, SavesSurviveKillsAtRandomMoments) {
    auto first = ProfileStore::LoadAtStartup();
    ASSERT_TRUE(first);
    first->CoinNum(1);
    first->SetFlag(flagOf(1), 1);
    ASSERT_TRUE(ProfileStore::SaveUserData(*first));

    std::mt19937 rng(20240501);
    std::uniform_int_distribution<int> moment(0, 3000);  // microseconds into the saving
    int newest = 1;
    int advanced = 0;  // kills after which a newer save was on disk

    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            saveForever(fds[1]);
        }
        close(fds[1]);
        int ready = -1;
        ASSERT_EQ(read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready))
            << "the child could not start";
        usleep(static_cast<useconds_t>(moment(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
        int reported = drainReports(fds[0], newest);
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
        advanced += saved > newest ? 1 : 0;
        newest = saved;
    }
    EXPECT_TRUE(brokenFiles(writable()).empty()) << "no stored file was ever damaged";
    EXPECT_FALSE(loggedSomething("from its backup"));
    // Both kinds of moment must have been hit: before a save was complete and after.
    EXPECT_GT(advanced, kKills / 20);
    EXPECT_LT(advanced, kKills - kKills / 20);
}

}  // namespace
