// The cloud save end to end: the real file store in a temporary folder, the real dialogue, toast
// and cover templates, and a scripted games service answering on later frames.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "SaveFixture.h"
#include "engine/services/LocalGamesService.h"
#include "game/profile/FileSizeLimit.h"
#include "game/saves/CloudProfile.h"

namespace savetest {
namespace {

using game::CloudProfile;
using game::SaveGameManager;

// A request goes through three service steps: the picker, the open of the chosen slot, then the
// commit of a save or the read of a load. Each is answered on a later frame, so a test counts
// frames to stop between two steps, or runs a handful to let the request finish. The cover stays
// up until the end, where a toast tells the outcome.
class CloudSave : public Saves {};

TEST_F(CloudSave, SavingIntoANewSlotNamesItAndCommitsThePlainProfile) {
    profile().CoinNum(1234);
    profile().totalPlayTime = 95;
    // An empty slot still counts as a choice, namely a new one. Choosing nothing is a nullopt.
    service.pickerChoice = eng::SavedGameSlot{};  // the player makes a new slot
    manager->ActionNewGameSaveRequest();
    // Checked before a frame has run: the cover and the flag are set in the request itself, so
    // there is no gap in which the player could start another.
    EXPECT_EQ(covers(), 1u);
    EXPECT_TRUE(manager->isSaving);
    frames(6);

    EXPECT_EQ(service.lastPicker.title, SaveGameManager::kSaveTitle);
    EXPECT_TRUE(service.lastPicker.allowCreate);
    ASSERT_EQ(service.savedGames.size(), 1u);
    const auto& [slot, game] = *service.savedGames.begin();
    ASSERT_EQ(slot.rfind("save", 0), 0u);
    // The name is "save" followed by the creation time in DateTime's binary form, so the digits
    // start at the fifth character. A minute's tolerance covers a slow run.
    const auto made = eng::DateTime::FromBinary(std::stoll(slot.substr(4)));
    EXPECT_LT(std::abs((eng::DateTime::Now() - made).TotalSeconds()), 60.0) << slot;
    EXPECT_EQ(game.description, "Coin : 1234");
    // Six frames of 0.1 s add at most 0.6 s to the 95, within the tolerance of 1.
    EXPECT_NEAR(game.playedSeconds, 95, 1) << "and the frames played since";
    auto copy = CloudProfile::Read(game.data);
    ASSERT_TRUE(copy) << copy.error();
    EXPECT_EQ(copy.value()->CoinNum(), 1234);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudSaveOK")});
    EXPECT_EQ(covers(), 0u);
    EXPECT_FALSE(manager->isLoading);
}

TEST_F(CloudSave, SavingIntoAnExistingSlotKeepsItsName) {
    service.savedGames["save42"] = {eng::toBytes("older"), "Coin : 1", 10};
    service.pickerChoice = eng::SavedGameSlot{"save42", "Coin : 1", 10};
    manager->ActionNewGameSaveRequest();
    frames(6);
    // One entry means no second slot was made, and the text "older" could not be read as a
    // profile, so the data was replaced.
    ASSERT_EQ(service.savedGames.size(), 1u);
    EXPECT_TRUE(CloudProfile::Read(service.savedGames["save42"].data));
}

TEST_F(CloudSave, ALoadReplacesTheProfileRunsTheStartUpAndIsSavedAtOnce) {
    auto theirs = otherDevicesProfile(777);
    theirs->lastAttendanceDatePDT = 0;  // never attended: the load counts today
    service.savedGames["save1"] = {CloudProfile::Write(theirs), "Coin : 777", 3600};
    // A rival copy of the same slot with 60 s played against 3600. Which one won shows in the
    // coins: 777, not 5.
    service.conflicts["save1"] = {{CloudProfile::Write(otherDevicesProfile(5)), "Coin : 5", 60}};
    service.pickerChoice = eng::SavedGameSlot{"save1", "Coin : 777", 3600};
    manager->LoadGame();
    EXPECT_EQ(covers(), 1u);
    frames(8);

    EXPECT_EQ(service.lastPicker.title, SaveGameManager::kLoadTitle);
    EXPECT_FALSE(service.lastPicker.allowCreate);
    EXPECT_DOUBLE_EQ(manager->totalPlayTime, 3600);  // the longer of the two devices
    EXPECT_EQ(profile().CoinNum(), 777);
    EXPECT_EQ(profile().purchasedItem, std::vector<std::string>{"bw02"});
    EXPECT_GT(static_cast<int>(profile().attendanceCount), 0);
    EXPECT_FALSE(profile().recordData.singleSeasonInfo.empty()) << "the seasons grow to the content";
    // The test itself never saves after the load, so the file can only hold the new profile if the
    // load wrote it.
    auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), 777);
    EXPECT_EQ(stored->purchasedItem, std::vector<std::string>{"bw02"});
    // The file record and the live data must share one object. Otherwise the record would still
    // hold the profile that was replaced.
    EXPECT_EQ(game::VelaFileManager::GetVelaFileData("userData")->fileBody.as<game::UserData>(),
              data->userDataPtr());
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudLoadOK")});
    EXPECT_EQ(controller->ActiveStateName(), "reload");
    EXPECT_EQ(covers(), 0u);
}

TEST_F(CloudSave, ASaveThroughTheLocalServiceLoadsBackIntoAFreshProfileOnAnotherDevice) {
    eng::LocalGamesService cloud(folder / "gamesService.json");
    // The pump has to drive this service as well, or its answers would not arrive during the
    // frames below.
    pump.add(cloud);
    game::GamesServiceSlot::install(&cloud);
    profile().CoinNum(1234);
    profile().totalPlayTime = 300;
    profile().recordData.singleSeasonInfo.at(0).roundInfo.at(0).bestScore = 870;
    manager->ActionNewGameSaveRequest();
    frames(8);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudSaveOK")});

    // Another device: a writable folder of its own, the profile from the default copy.
    profiletest::useFreshFileStore(folder / "device2");
    ASSERT_TRUE(data->LoadUserData());
    data->DataInit();
    // Makes sure the second device does not start with the value that is expected after the load,
    // which would prove nothing.
    ASSERT_NE(profile().CoinNum(), 1234);
    manager->LoadGame();
    frames(8);
    EXPECT_EQ(profile().CoinNum(), 1234);
    EXPECT_EQ(profile().recordData.singleSeasonInfo.at(0).roundInfo.at(0).bestScore, 870);
    EXPECT_NEAR(manager->totalPlayTime, 300, 1) << "and the frames played since";
    // Read straight from the second device's folder, so the check does not lean on what is in
    // memory.
    auto stored =
        game::VelaFileManager::readVelaFileBody(folder / "device2" / "userData.bytes").as<game::UserData>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CoinNum(), 1234);
    // The installed service is a local of this test, so the fixture's own is put back before it
    // goes.
    game::GamesServiceSlot::install(&service);
}

// Every way a load can fail leaves the live and the stored profile as they were.
TEST_F(CloudSave, AFailedLoadNeverTouchesTheLocalProfile) {
    profile().CoinNum(4321);
    data->SaveUserData();
    // Holding the old profile keeps its address taken, so an equal pointer later really means the
    // same object and not a new one in its place.
    const std::shared_ptr<game::UserData> before = data->userDataPtr();

    eng::Bytes good = CloudProfile::Write(otherDevicesProfile(999));
    eng::Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    auto negative = otherDevicesProfile(999);
    // Written to the field directly so that the negative number gets into the stream.
    negative->coinNum = -50;
    auto newer = otherDevicesProfile(999);
    // One above the current version is the smallest that this build must refuse.
    newer->version = game::UserData::kCurrentVersion + 1;
    eng::Bytes record =
        game::VelaFileManager::ObjectToByteArray("userData").value();  // encrypted, a file record
    struct Case {
        const char* what;
        eng::Bytes bytes;
        // False lets the picker and the open succeed and fails only the read, so good bytes are
        // never delivered.
        bool readAnswer;
    };
    const Case cases[] = {
        {"cut short", cut, true},
        {"not a stream", eng::toBytes("hello"), true},
        {"negative coins", CloudProfile::Write(negative), true},
        {"a newer version", CloudProfile::Write(newer), true},
        {"an encrypted file record", record, true},
        {"the read fails", good, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service.savedGames["slot"] = {c.bytes, "Coin : 999", 10};
        service.pickerChoice = eng::SavedGameSlot{"slot", "", 10};
        // Set again for each case, so that the picker and the open succeed whatever the case
        // before left behind.
        service.savedGameAnswer = true;
        manager->LoadGame();
        frames(1);  // picked; the open's answer asks for the bytes next
        service.savedGameAnswer = c.readAnswer;
        frames(6);
        EXPECT_EQ(data->userDataPtr(), before);
        EXPECT_EQ(profile().CoinNum(), 4321);
        EXPECT_EQ(storedProfile()->CoinNum(), 4321);
        // Only the newest toast is compared, since those of earlier cases may still be showing.
        EXPECT_EQ(toasts().back(), text("cloudLoadNO"));
        EXPECT_EQ(covers(), 0u);
        EXPECT_FALSE(manager->isLoading);
        EXPECT_EQ(controller->ActiveStateName(), "title");
    }
}

TEST_F(CloudSave, ALoadWhoseProfileCannotBeWrittenPutsTheOldProfileBack) {
    profile().CoinNum(4321);
    data->SaveUserData();
    const std::shared_ptr<game::UserData> before = data->userDataPtr();
    service.savedGames["slot"] = {CloudProfile::Write(otherDevicesProfile(999)), "Coin : 999", 10};
    service.pickerChoice = eng::SavedGameSlot{"slot", "", 10};
    manager->LoadGame();
    {
        // With so small a limit the profile cannot be written. The block spans the frames in which
        // the answers arrive, so the load's own save falls under the limit, and it ends before the
        // checks.
        profiletest::FileSizeLimit limit(16);
        frames(8);
    }
    // The same object has to be back, not an equal copy, and the file record below must point to
    // it too.
    EXPECT_EQ(data->userDataPtr(), before);
    EXPECT_EQ(game::VelaFileManager::GetVelaFileData("userData")->fileBody.as<game::UserData>(), before);
    EXPECT_EQ(storedProfile()->CoinNum(), 4321);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudLoadNO")});
    EXPECT_EQ(controller->ActiveStateName(), "title");
}

TEST_F(CloudSave, AFailedCommitIsReportedNeverShownAsSaved) {
    service.pickerChoice = eng::SavedGameSlot{"save1", "", 0};
    manager->ActionNewGameSaveRequest();
    frames(1);  // picked; the open's answer commits next
    // Changed after the picker was answered and before the commit is, so only the later step
    // fails. Nothing may then be stored in the slot.
    service.savedGameAnswer = false;
    frames(6);
    EXPECT_TRUE(service.savedGames.empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudSaveNO")});
    EXPECT_EQ(covers(), 0u);
}

TEST_F(CloudSave, NoSlotChosenAFailedOpenOrSignedOutEndInNoCloud) {
    struct Case {
        const char* what;
        bool signedIn;
        bool chosen;
        bool answer;
    };
    for (const Case c : {Case{"no slot chosen", true, false, true}, Case{"the open fails", true, true, false},
                         Case{"signed out", false, true, true}}) {
        SCOPED_TRACE(c.what);
        service.signedIn = c.signedIn;
        service.savedGameAnswer = c.answer;
        service.pickerChoice =
            c.chosen ? std::optional<eng::SavedGameSlot>(eng::SavedGameSlot{"s", "", 0}) : std::nullopt;
        // A save and a load share the picker and the open, so a failure there ends both with the
        // same toast, and neither gets as far as writing or reading.
        for (bool saving : {true, false}) {
            saving ? manager->ActionNewGameSaveRequest() : manager->LoadGame();
            frames(6);
            EXPECT_EQ(toasts().back(), text("noCloud"));
            EXPECT_EQ(covers(), 0u);
        }
        EXPECT_TRUE(service.callsOf("writeSavedGame").empty());
        EXPECT_TRUE(service.callsOf("readSavedGame").empty());
    }
}

TEST_F(CloudSave, ASecondRequestWhileOneRunsIsTurnedAway) {
    service.pickerChoice = eng::SavedGameSlot{"save1", "", 0};
    manager->ActionNewGameSaveRequest();
    manager->LoadGame();
    frames(6);
    // One picker and one toast: the load asks nothing of the service and leaves no message, and
    // the save runs on undisturbed.
    EXPECT_EQ(service.callsOf("showSavedGamePicker").size(), 1u);
    EXPECT_EQ(service.callsOf("readSavedGame").size(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{text("cloudSaveOK")});
}

// A step the service never answers in time ends as its failure would, once the configured
// time-out has passed; the late answer is not heard.
TEST_F(CloudSave, AStepTheServiceLeavesUnansweredFailsAfterTheTimeOut) {
    EXPECT_EQ(manager->stepTimeout, 30) << "the time-out of the configuration";
    struct Case {
        const char* what;
        bool saving;
        // With 0 the picker is left waiting, with 1 the open, with 2 the commit or the read.
        int answeredSteps;  // steps answered before the one left waiting
        const char* toast;
    };
    service.savedGames["save1"] = {CloudProfile::Write(otherDevicesProfile(777)), "Coin : 777", 3600};
    service.pickerChoice = eng::SavedGameSlot{"save1", "", 0};
    const int coins = profile().CoinNum();
    for (const Case c :
         {Case{"the picker", true, 0, "noCloud"}, Case{"the open", false, 1, "noCloud"},
          Case{"the commit", true, 2, "cloudSaveNO"}, Case{"the read", false, 2, "cloudLoadNO"}}) {
        SCOPED_TRACE(c.what);
        const std::size_t shown = toasts().size();
        service.answerFrames = 1;
        if (c.answeredSteps == 0) service.answerFrames = 45;  // answers after 45 s of 1 s frames
        c.saving ? manager->ActionNewGameSaveRequest() : manager->LoadGame();
        // The delay in force when a step is asked is the one that applies to it. For 2, one short
        // frame answers the picker and asks the open at a delay of 1; the next frame answers the
        // open and asks the last step at 45. For 1 the loop does not run, since the first long
        // frame answers the picker.
        for (int step = 1; step < c.answeredSteps; ++step)
            frames(1, 0.01f);
        service.answerFrames = 45;
        // 29 s is below the time-out even for the picker, which has waited since the request.
        frames(29, 1.0f);
        EXPECT_EQ(covers(), 1u) << "still waiting";
        EXPECT_TRUE(manager->isLoading);
        // A later step was asked up to a frame after the picker, so its 30 s end a frame later.
        // The bound of three keeps a request that never ends from looping forever.
        for (int more = 0; manager->isLoading && more < 3; ++more)
            frames(1, 1.0f);
        EXPECT_FALSE(manager->isLoading) << "30 s after the step was asked";
        EXPECT_EQ(covers(), 0u);
        // Exactly one more than before, so the time-out is reported once.
        ASSERT_EQ(toasts().size(), shown + 1);
        EXPECT_EQ(toasts().back(), text(c.toast));

        // The late answer comes and goes unheard: no toast of its own, no profile taken.
        std::set<std::string> later;
        // About 30 frames have passed, so 80 more go well beyond the 45 after which the answer
        // comes. The texts are gathered at each frame because a toast could appear and vanish
        // before the end.
        for (int frame = 0; frame < 80; ++frame) {
            frames(1, 0.25f);
            for (const std::string& t : toasts())
                later.insert(t);
        }
        EXPECT_EQ(later, std::set<std::string>{text(c.toast)});
        EXPECT_EQ(profile().CoinNum(), coins) << "a late read never replaces the profile";
    }
}

TEST_F(CloudSave, ThePlayedTimeIsTheRealTimeInTheForegroundSavedWithTheProfile) {
    data->SaveUserData();
    const double before = profile().totalPlayTime;
    ASSERT_DOUBLE_EQ(storedProfile()->totalPlayTime, before);
    // Game time stands still from here on, so the 2 s expected below can only come from real time.
    engine.time().setTimeScale(0);  // a paused match is still played
    frames(20, 0.1f);
    EXPECT_NEAR(profile().totalPlayTime - before, 2.0, 1e-3);
    engine.raiseAppPause(true);
    // These 10 s pass in the background and must not be counted.
    frames(10, 1.0f);
    engine.raiseAppPause(false);
    frames(1, 600.0f);  // the first frame back carries the time away
    // One more second in the foreground gives 2.0 + 1.0 = 3.0. Counting the background or the long
    // frame would add 10 or 600.
    frames(10, 0.1f);
    EXPECT_NEAR(profile().totalPlayTime - before, 3.0, 1e-3);
    EXPECT_EQ(storedProfile()->totalPlayTime, before) << "no save of its own";

    // Only a save carries the new time into the file, where it has to match the live value.
    data->SaveUserData();
    EXPECT_DOUBLE_EQ(storedProfile()->totalPlayTime, profile().totalPlayTime);
    service.pickerChoice = eng::SavedGameSlot{};
    manager->ActionNewGameSaveRequest();
    frames(3, 0.1f);  // picked and opened: the commit takes the played time
    const double committedAt = profile().totalPlayTime;
    frames(3, 0.1f);
    ASSERT_EQ(service.savedGames.size(), 1u);
    // The commit may fall a frame or so away from the moment noted, and three frames of 0.1 s fit
    // in the tolerance.
    EXPECT_NEAR(service.savedGames.begin()->second.playedSeconds, committedAt, 0.35);
    EXPECT_GT(service.savedGames.begin()->second.playedSeconds, 3.0);
}

TEST_F(CloudSave, AManagerGoneBeforeTheAnswerLeavesItUnheard) {
    service.answerFrames = 3;  // the manager goes at the end of this frame
    service.pickerChoice = eng::SavedGameSlot{"save1", "", 0};
    manager->ActionNewGameSaveRequest();
    // The destruction takes effect within the first frame, two before the picker's answer is due.
    eng::Destroy(manager->gameObject());
    frames(6);
    // An answer that was still handled would have gone on to open the chosen slot.
    EXPECT_TRUE(service.callsOf("openSavedGame").empty());
    EXPECT_EQ(SaveGameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace savetest
