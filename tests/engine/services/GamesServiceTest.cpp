/*
 * Checks two implementations of the games service: a local one that keeps its state in a JSON
 * file, and a fake whose answers the test scripts. Results come through a callback during a later
 * poll, so the tests follow one rhythm: make the call, poll, then look at what the callback
 * stored. The local tests each work in a folder of their own and check persistence by opening
 * another service on the same file. SlotAnswer serves both halves by recording what a picker or an
 * open replied.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/FakeGamesService.h"
#include "engine/services/LocalGamesService.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and a silent log, and puts the earlier log sink back afterwards.
class LocalGamesServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart. A folder left by an earlier process with the same id is removed
        // first.
        dir = fs::temp_directory_path() /
              ("vela-games-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // setSink hands back the sink it replaces. It must be kept, because the log is shared by
        // the whole process and later tests expect their own sink.
        previousSink = eng::log::setSink([](eng::log::Level, std::string_view) {});
    }
    void TearDown() override {
        eng::log::setSink(previousSink);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        fs::remove_all(dir, ec);
    }
    fs::path file() const { return dir / "gamesService.json"; }
    // Polls until the service has nothing left to say.
    static void frames(eng::GamesService& service, int n = 3) {
        for (int i = 0; i < n; ++i)
            service.poll(0.016);
    }

    fs::path dir;
    eng::log::Sink previousSink;
};

TEST_F(LocalGamesServiceTest, AnswersOnALaterFrameNeverInsideTheCall) {
    eng::LocalGamesService service(file());
    // An empty optional means no answer yet, which a plain bool could not tell from an answer of
    // false.
    std::optional<bool> submitted;
    std::optional<bool> loaded;
    service.submitScore("board", 500, [&](bool ok) { submitted = ok; });
    service.loadAchievements([&](bool ok, std::vector<eng::ServiceAchievement>) { loaded = ok; });
    EXPECT_FALSE(submitted.has_value());
    EXPECT_FALSE(loaded.has_value());
    service.poll(0.016);
    // An empty optional does not equal true, so this also fails when no answer came at all.
    EXPECT_EQ(submitted, true);
    EXPECT_EQ(loaded, true);
}

TEST_F(LocalGamesServiceTest, ScoresAchievementsSavedGamesAndSignOutSurviveAReopen) {
    {
        // The block destroys this service before the next one opens the file, so what the second
        // one knows can come only from disk.
        eng::LocalGamesService service(file());
        EXPECT_TRUE(service.isSignedIn());  // the local player starts signed in
        // An empty callback is allowed when the caller does not care about the answer.
        service.submitScore("single", 2000, {});
        service.submitScore("single", 700, {});  // a lower score keeps the best
        service.reportProgress("ach.a", 100, {});
        service.incrementAchievement("ach.b", 30, {});
        service.writeSavedGame("slot", {eng::toBytes("profile bytes"), "Season 2", 61.5}, {});
        frames(service);
    }
    {
        eng::LocalGamesService service(file());
        std::optional<eng::BoardScore> mine;
        std::vector<eng::ServiceAchievement> achievements;
        std::optional<eng::SavedGame> game;
        service.loadPlayerScore("single", [&](std::optional<eng::BoardScore> s) { mine = s; });
        service.loadAchievements([&](bool, std::vector<eng::ServiceAchievement> a) { achievements = a; });
        service.readSavedGame("slot", [&](std::optional<eng::SavedGame> g) { game = g; });
        frames(service);
        ASSERT_TRUE(mine.has_value());
        EXPECT_EQ(mine->score, 2000);
        EXPECT_EQ(mine->rank, 5);  // behind the four rivals of 3000 and more
        // Stops the test here on a wrong count, since the lines below index the vector.
        ASSERT_EQ(achievements.size(), 2u);
        EXPECT_EQ(achievements[0].id, "ach.a");
        EXPECT_TRUE(achievements[0].completed);
        // One step of 30 from nothing gives 30 percent, which leaves the achievement open, while
        // the 100 reported for the first one completes it.
        EXPECT_DOUBLE_EQ(achievements[1].percentCompleted, 30);
        EXPECT_FALSE(achievements[1].completed);
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(eng::toText(game->data), "profile bytes");
        EXPECT_EQ(game->description, "Season 2");
        EXPECT_DOUBLE_EQ(game->playedSeconds, 61.5);
        // No poll follows before the block ends, so the sign-out has to reach the file without
        // another frame.
        service.signOut();
    }
    eng::LocalGamesService service(file());
    EXPECT_FALSE(service.isSignedIn());
    std::optional<bool> reported;
    // Signed out, a report still gets its answer on a later frame, but the answer is false.
    // Showing the achievements is refused at once through the return value.
    service.reportProgress("ach.c", 100, [&](bool ok) { reported = ok; });
    EXPECT_FALSE(service.showAchievements());
    frames(service);
    EXPECT_EQ(reported, false);
}

TEST_F(LocalGamesServiceTest, BoardsRankThePlayerAmongTheRivals) {
    eng::LocalGamesService service(file());
    service.submitScore("elite", 30000, {});
    std::vector<eng::BoardScore> page;
    // The load is queued in the same frame as the score, before any poll, and the page must
    // already include that score.
    service.loadScores("elite", eng::BoardTimeSpan::daily,
                       [&](bool, std::vector<eng::BoardScore> s) { page = s; });
    frames(service);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page[0].playerId, service.playerId());
    EXPECT_EQ(page[0].rank, 1);
    // Ranks start at 1, so page[1] has rank 2. Equal scores are allowed next to each other, but
    // the ranks still count up one by one.
    for (std::size_t i = 1; i < page.size(); ++i) {
        EXPECT_EQ(page[i].rank, static_cast<int>(i) + 1);
        EXPECT_LE(page[i].score, page[i - 1].score);
    }
}

TEST_F(LocalGamesServiceTest, AnUnreadableFileIsKeptAsideAndTheServiceStartsEmpty) {
    // The cases go from text that does not parse to JSON that parses but holds a wrong type or a
    // number out of range. Each must be rejected as a whole, with the service back in its
    // signed-in starting state.
    for (const char* text : {"{not json", R"({"signedIn": "yes", "boards": {}})",
                             R"({"signedIn": true, "boards": {"b": {"best": "x"}}, "achievements": {},
                                "savedGames": {}})",
                             // Beyond long long: it would read as -1.
                             R"({"signedIn": true, "boards": {"b": {"best": 18446744073709551615, "daily": 0,
                                "day": 0}}, "achievements": {}, "savedGames": {}})"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the service opens the file.
        std::ofstream(file()) << text;
        eng::LocalGamesService service(file());
        EXPECT_TRUE(service.isSignedIn()) << text;
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".broken-") != std::string::npos) ++aside;
        EXPECT_GE(aside, 1) << text;
        // Empties the folder so that a file set aside in this round cannot satisfy the count in
        // the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

// What a picker or an open answered.
struct SlotAnswer {
    std::optional<bool> ok;
    eng::SavedGameSlot slot;
    // The callback holds a pointer to this object, so the object must stay in place until the
    // answer has come. Calling done() again reuses it, and the next answer overwrites the last.
    eng::SlotDone done() {
        return [this](bool o, eng::SavedGameSlot s) {
            ok = o;
            slot = std::move(s);
        };
    }
};

TEST_F(LocalGamesServiceTest, ThePickerChoosesTheLongestPlayedSlotOrANewOneWhereCreatingIsOffered) {
    eng::LocalGamesService service(file());
    // The pickers differ in title and in both flags. On an empty service the one with the flags
    // set answers with a new, unnamed slot, and the other answers false.
    const eng::SavedGamePicker save{"Save", 1, true, true};
    const eng::SavedGamePicker load{"Load", 1, false, false};
    SlotAnswer saving, loading;
    service.showSavedGamePicker(save, saving.done());
    service.showSavedGamePicker(load, loading.done());
    EXPECT_FALSE(saving.ok.has_value());  // never inside the call
    frames(service);
    EXPECT_EQ(saving.ok, true);
    EXPECT_EQ(saving.slot.name, "");  // a new slot
    EXPECT_EQ(loading.ok, false);     // nothing to load, nothing to create

    // With 30 and 90 seconds played, the load picker has to choose "long".
    service.writeSavedGame("short", {eng::toBytes("a"), "Coin : 5", 30}, {});
    service.writeSavedGame("long", {eng::toBytes("b"), "Coin : 9", 90}, {});
    frames(service);
    service.showSavedGamePicker(load, loading.done());
    frames(service);
    EXPECT_EQ(loading.ok, true);
    EXPECT_EQ(loading.slot.name, "long");
    EXPECT_EQ(loading.slot.description, "Coin : 9");
    EXPECT_DOUBLE_EQ(loading.slot.playedSeconds, 90);

    service.signOut();
    // loading.ok is still true from the answer before, so finding false below proves that a new
    // answer arrived.
    service.showSavedGamePicker(load, loading.done());
    SlotAnswer opened;
    service.openSavedGame("long", opened.done());
    frames(service);
    EXPECT_EQ(loading.ok, false);
    EXPECT_EQ(opened.ok, false);
}

// Two services on one file stand for two devices. Each remembers the versions it has seen, and
// opening a slot compares that memory with the file by time played.
TEST_F(LocalGamesServiceTest, OpeningKeepsTheLongerPlayedVersionOfTwoDevicesSharingTheFile) {
    eng::LocalGamesService first(file());
    eng::LocalGamesService second(file());
    SlotAnswer fresh;
    first.openSavedGame("save1", fresh.done());
    frames(first);
    EXPECT_EQ(fresh.ok, true);  // a new slot opens empty
    EXPECT_EQ(fresh.slot.name, "save1");
    EXPECT_DOUBLE_EQ(fresh.slot.playedSeconds, 0);

    first.writeSavedGame("save1", {eng::toBytes("long game"), "Coin : 900", 500}, {});
    frames(first);
    SlotAnswer other;
    second.openSavedGame("save1", other.done());  // sees what the first wrote
    frames(second);
    EXPECT_EQ(other.ok, true);
    EXPECT_DOUBLE_EQ(other.slot.playedSeconds, 500);

    // A write does not compare: the 20 second version replaces the 500 second one in the file,
    // although this service has just seen the longer one.
    second.writeSavedGame("save1", {eng::toBytes("short game"), "Coin : 10", 20}, {});
    frames(second);
    SlotAnswer resolved;
    first.openSavedGame("save1", resolved.done());  // its own 500 s beat the file's 20 s
    frames(first);
    EXPECT_DOUBLE_EQ(resolved.slot.playedSeconds, 500);
    std::optional<eng::SavedGame> game;
    first.readSavedGame("save1", [&](std::optional<eng::SavedGame> g) { game = g; });
    frames(first);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(eng::toText(game->data), "long game");

    eng::LocalGamesService third(file());  // a device that starts late reads the file as it stands
    SlotAnswer late;
    third.openSavedGame("save1", late.done());
    frames(third);
    // The file still holds 20 seconds, so the open that settled on 500 in the first service did
    // not write its choice back.
    EXPECT_DOUBLE_EQ(late.slot.playedSeconds, 20);
}

// The fake takes its state from public fields: pickerChoice is the slot the player picks, and
// conflicts lists rival versions of a slot.
TEST(FakeGamesService, PickerAndOpenAnswerTheScriptAndOpenKeepsTheLongestVersion) {
    eng::FakeGamesService service;
    service.signedIn = true;
    SlotAnswer picked;
    service.showSavedGamePicker({"Pick", 1, false, false}, picked.done());
    service.poll(0.016);
    EXPECT_EQ(picked.ok, false);  // nothing scripted: the player chose none
    service.pickerChoice = eng::SavedGameSlot{"slot", "Coin : 1", 10};
    service.showSavedGamePicker({"Pick", 1, false, false}, picked.done());
    service.poll(0.016);
    EXPECT_EQ(picked.ok, true);
    EXPECT_EQ(picked.slot.name, "slot");
    EXPECT_EQ(service.lastPicker.title, "Pick");

    service.savedGames["slot"] = {eng::toBytes("here"), "Coin : 1", 10};
    // Against the 10 seconds already saved, the rivals have 40 and 25. Opening keeps the 40 second
    // version, stores it as the saved game and clears the conflict.
    service.conflicts["slot"] = {{eng::toBytes("longer"), "Coin : 2", 40},
                                 {eng::toBytes("mid"), "Coin : 3", 25}};
    SlotAnswer opened;
    service.openSavedGame("slot", opened.done());
    service.poll(0.016);
    EXPECT_EQ(opened.ok, true);
    EXPECT_DOUBLE_EQ(opened.slot.playedSeconds, 40);
    EXPECT_EQ(eng::toText(service.savedGames["slot"].data), "longer");
    EXPECT_TRUE(service.conflicts.empty());
}

TEST(FakeGamesService, AnswersWhatTheTestScriptedAFewFramesLater) {
    eng::FakeGamesService service;
    // Two frames means the answer comes on the second poll, so the first one must leave signedIn
    // empty.
    service.answerFrames = 2;
    service.signInAnswer = false;
    std::optional<bool> signedIn;
    service.signIn([&](bool ok) { signedIn = ok; });
    service.poll(0.016);
    EXPECT_FALSE(signedIn.has_value());
    service.poll(0.016);
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(service.isSignedIn());

    service.signInAnswer = true;
    // Without a callback the sign-in still takes effect, and the change shows after the same two
    // polls as an answer would.
    service.signIn({});
    EXPECT_FALSE(service.isSignedIn());  // not inside the call
    service.poll(0.016);
    service.poll(0.016);
    EXPECT_TRUE(service.isSignedIn());

    service.reportAnswer = false;
    std::optional<bool> reported;
    service.reportProgress("ach", 100, [&](bool ok) { reported = ok; });
    service.poll(0.016);
    service.poll(0.016);
    EXPECT_EQ(reported, false);
    // The call is recorded even though its scripted answer was a failure.
    ASSERT_EQ(service.callsOf("reportProgress").size(), 1u);
    EXPECT_EQ(service.callsOf("reportProgress")[0].id, "ach");
}

}  // namespace
