/*
 * Checks the player profile: its coins and prices, equipped and owned items, flags, the timed
 * bonus, and the trip through the stored stream. Most tests share the Profile fixture, whose
 * listener records coin announcements, so a test can check the balance and the news of it
 * together. Assigning coinNum directly sets up a state silently, while CoinNum(n), AddCost and
 * ConsumeCost go through the rules under test. The achievement receiver and the wall clock are
 * installed globally, so a test that installs one depends on it being taken out again.
 */
#include "game/profile/UserData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/content/ItemOriginalData.h"
#include "game/profile/AchievementProgress.h"
#include "support/RealContent.h"

namespace {

using game::ItemOptionType;
using game::ItemType;
using game::UserData;
using game::VelaCost;
using game::VelaCostType;

// Counts the steps of each achievement; complete once it has any.
class FakeAchievements : public game::AchievementProgress {
public:
    // Uses count rather than indexing, so that asking about an achievement does not create its
    // entry and thereby complete it.
    bool IsComplete(const std::string& name) const override { return steps.count(name) > 0; }
    // A name seen for the first time starts at 0; once its entry exists, IsComplete answers true
    // for it.
    void Advance(const std::string& name, int n) override { steps[name] += n; }
    std::map<std::string, int> steps;
};

// Each test gets a new fixture object, so the balance and the announcements start fresh every
// time.
class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for its effect, as the result is dropped: the item tests look up ids such as bw01
        // without passing any content in.
        testsupport::realContent();
        // What gets recorded is the new balance, not the difference: paying 100 out of 100 records
        // 0.
        coinCalls = game::VelaCallback<int>::closure([this](int n) { announced.push_back(n); });
        user.OnCoinNumChange.OnAction(coinCalls);
    }
    // A fake achievement receiver lives on the stack of its test body, so the global pointer must
    // not outlast the test.
    void TearDown() override { game::AchievementProgress::Install(nullptr); }

    UserData user;
    std::vector<int> announced;
    // Does nothing; it only fills the member until SetUp puts the recording callback in its place.
    game::VelaCallback<int> coinCalls = game::VelaCallback<int>::closure([](int) {});
};

TEST_F(Profile, PayingCostsChangesTheBalanceOnlyWhenItCanPay) {
    // Set directly, so that the list of announcements holds the payment alone.
    user.coinNum = 100;
    EXPECT_TRUE(user.ConsumeCost(VelaCost(VelaCostType::gold, 100)));
    EXPECT_EQ(user.CoinNum(), 0);
    EXPECT_EQ(announced, std::vector<int>{0});

    announced.clear();
    EXPECT_FALSE(user.ConsumeCost(VelaCost(VelaCostType::gold, 1)));
    // A free cost succeeds whatever its amount: 50 is accepted here with a balance of 0, and no
    // coins are taken.
    EXPECT_TRUE(user.ConsumeCost(VelaCost(VelaCostType::free, 50)));
    // With 1000 coins at hand, the refusals below come from the kind or the sign of the cost and
    // not from a short balance.
    user.coinNum = 1000;
    EXPECT_FALSE(user.ConsumeCost(VelaCost(VelaCostType::dia, 1)));
    EXPECT_FALSE(user.ConsumeCost(VelaCost(VelaCostType::notAvailable, 0)));
    EXPECT_FALSE(user.ConsumeCost(VelaCost(VelaCostType::gold, -5))) << "a negative price would add coins";
    EXPECT_EQ(user.CoinNum(), 1000);
    EXPECT_TRUE(announced.empty()) << "failed and free payments announce nothing";
}

TEST_F(Profile, RewardsAddGoldOnlyAndStopAtTheLargestBalance) {
    user.AddCost(VelaCost(VelaCostType::gold, 250));
    user.AddCost(VelaCost(VelaCostType::dia, 999));
    user.AddCost(VelaCost(VelaCostType::gold, -100));
    EXPECT_EQ(user.CoinNum(), 250);
    // 250 plus the largest int would overflow, so the balance has to stop at the limit instead of
    // wrapping to a negative number.
    user.AddCost(VelaCost(VelaCostType::gold, std::numeric_limits<int>::max()));
    EXPECT_EQ(user.CoinNum(), std::numeric_limits<int>::max());
}

TEST_F(Profile, ANegativeBalanceIsRepairedByTheNextChangeInsteadOfTakingIt) {
    user.coinNum = -40;
    // The outcome depends on the old balance: from -40 this call gives 0 and drops the 500, and
    // the same call repeated from 0 takes it.
    user.CoinNum(500);
    EXPECT_EQ(user.CoinNum(), 0);
    EXPECT_EQ(announced, std::vector<int>{0});
    user.CoinNum(500);
    EXPECT_EQ(user.CoinNum(), 500);
}

TEST_F(Profile, ReachingAMillionAdvancesTheAchievementOnce) {
    user.CoinNum(2000000);  // nothing installed yet: no achievement, no failure
    FakeAchievements achievements;
    game::AchievementProgress::Install(&achievements);
    // One coin below the mark, so the reward of 1 lands exactly on 1000000 and shows that the mark
    // itself counts.
    user.coinNum = 999999;
    user.AddCost(VelaCost(VelaCostType::gold, 1));
    EXPECT_EQ(user.CoinNum(), 1000000);
    EXPECT_EQ(achievements.steps["millionaire"], 1);
    user.AddCost(VelaCost(VelaCostType::gold, 5));
    // The balance goes to 1000005 and then 1000003, so both changes end above the mark and would
    // advance the achievement again if completion were not checked.
    user.ConsumeCost(VelaCost(VelaCostType::gold, 2));
    EXPECT_EQ(achievements.steps["millionaire"], 1) << "a complete achievement is not advanced again";
}

// The share is the part taken off, not the part left to pay: 1000 with a share of 0.2 costs 800.
struct SaleCase {
    VelaCost cost;
    float share;
    int amount;
};

TEST(VelaCostTest, SalePricesRoundUpWithoutFloatNoise) {
    // 999 less 0.3 leaves 699.3 and 15 less a half leaves 7.5, which round up to 700 and 8. 1000
    // less 0.3 is a whole 700 and must not become 701 because 0.3f is not exactly 0.3. The shares
    // 0 and 1 are the allowed ends.
    const std::vector<SaleCase> cases = {
        {VelaCost(VelaCostType::gold, 1000), 0.3f, 700}, {VelaCost(VelaCostType::gold, 999), 0.3f, 700},
        {VelaCost(VelaCostType::gold, 1000), 0.2f, 800}, {VelaCost(VelaCostType::dia, 15), 0.5f, 8},
        {VelaCost(VelaCostType::gold, 7), 0.0f, 7},      {VelaCost(VelaCostType::gold, 7), 1.0f, 0},
    };
    for (const auto& c : cases) {
        VelaCost sale = c.cost.GetSaleCost(c.share);
        EXPECT_EQ(sale.amount, c.amount) << c.cost.amount << " less " << c.share;
        EXPECT_EQ(sale.type, c.cost.type);
    }
    EXPECT_THROW(VelaCost(VelaCostType::gold, 10).GetSaleCost(1.5f), std::invalid_argument);
    // NaN needs a case of its own because every ordered comparison with it is false, so a check
    // written as "below 0 or above 1" would let it pass.
    EXPECT_THROW(VelaCost(VelaCostType::gold, 10).GetSaleCost(std::nanf("")), std::invalid_argument);
}

TEST(VelaCostTest, TextsByKindAndTheShortFormAboveTheLimit) {
    // The prefix and suffix go inside the colour tag, around the amount and its unit; the texts
    // for free and unavailable costs leave them out.
    EXPECT_EQ(VelaCost(VelaCostType::gold, 1500).ToString("x", "!"), "<color=#ffdd00>x1500 G!</color>");
    EXPECT_EQ(VelaCost(VelaCostType::dia, 3).ToString("", ""), "<color=#00ffdd>3 D</color>");
    EXPECT_EQ(VelaCost(VelaCostType::free, 9).ToString("x", "y"), "Free");
    EXPECT_EQ(VelaCost(VelaCostType::notAvailable, 9).ToString("x", "y"), "Not available");
    EXPECT_EQ(VelaCost(static_cast<VelaCostType>(7), 9).ToString("x", "y"), "");
    // The limit is exclusive: with a limit of 1000, an amount of 1500 is shortened and exactly
    // 1000 is still written in full.
    EXPECT_EQ(VelaCost(VelaCostType::gold, 1500).ToString(1000, "", ""), "<color=#ffdd00>1.5K G</color>");
    EXPECT_EQ(VelaCost(VelaCostType::gold, 1000).ToString(1000, "", ""), "<color=#ffdd00>1000 G</color>");
}

TEST_F(Profile, EquippingReplacesTheItemOfTheSameTypeAtTheEnd) {
    user.currentEquippedItem = {"bw01", "aw01", "ch01"};
    // The old bow is taken out of the front and the new one is appended, so the other items move
    // up. Equipping it again must not list it twice.
    user.EquipItem("bw02");
    EXPECT_EQ(user.currentEquippedItem, (std::vector<std::string>{"aw01", "ch01", "bw02"}));
    user.EquipItem("bw02");
    EXPECT_EQ(user.currentEquippedItem, (std::vector<std::string>{"aw01", "ch01", "bw02"}));
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::bow), "bw02");
    EXPECT_EQ(user.GetEquipItemFromType(ItemType::glove), "");
    EXPECT_THROW(user.EquipItem("nothing"), std::invalid_argument);

    // A stored list may hold ids that the content does not know. Reading it tolerates them,
    // whereas EquipItem throws for such an id.
    user.currentEquippedItem = {"gone", "qv01"};
    EXPECT_EQ(user.GetEquippedItem(ItemType::quiver)->id, "qv01") << "unregistered ids are skipped";
    EXPECT_EQ(UserData::GetItemTypeFormID("gone"), ItemType::None);
    EXPECT_EQ(UserData::GetItemTypeFormID(""), ItemType::None);
    // The unknown id has the type None, so removing the quivers leaves it in the list.
    user.RemoveAllEquipItemByType(ItemType::quiver);
    EXPECT_EQ(user.currentEquippedItem, std::vector<std::string>{"gone"});
}

TEST_F(Profile, ItemStatesFollowEquippedOwnedAndTheUnlockRequirement) {
    user.purchasedItem = {"bw01"};
    user.currentEquippedItem = {"bw01"};
    // The states are 3 for equipped, 2 for owned, 0 for not owned with any requirement met, and 1
    // for a missing requirement. Equipped wins over owned, since bw01 is in both lists.
    EXPECT_EQ(user.GetCurrentItemState("bw01"), 3);
    EXPECT_EQ(user.GetCurrentItemState("bw02"), 0) << "its requirement bw01 is owned";
    EXPECT_EQ(user.GetCurrentItemState("bw03"), 1) << "bw02 is not owned";
    EXPECT_EQ(user.GetCurrentItemState("aw02"), 0) << "no requirement";
    // One purchase changes two answers: bw02 goes from 0 to 2, and bw03, which requires it, from 1
    // to 0.
    user.purchasedItem.push_back("bw02");
    EXPECT_EQ(user.GetCurrentItemState("bw02"), 2);
    EXPECT_EQ(user.GetCurrentItemState("bw03"), 0);
    EXPECT_THROW(user.GetCurrentItemState("zz99"), std::invalid_argument);
}

TEST_F(Profile, OptionSumsAddTheEquippedGearOfEveryType) {
    // bw02: Range 30, ShakeDecrease 1; aw06: Range 20, WindDecrease 2; bs02: ShakeDecrease 1;
    // qv02: ExtendArrow 1; ch02: WindDecrease 1; no glove.
    user.currentEquippedItem = {"bw02", "aw06", "bs02", "qv02", "ch02", "unknown"};
    // 30 from the bow and 20 from the arrow; the unregistered id adds nothing and does not fail.
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::Range).amount, 50);
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::ShakeDecrease).amount, 2);
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::WindDecrease).amount, 3);
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::ExtendArrow).amount, 1);
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::AimTimeExtend).amount, 0);
    // With nothing to add up, the result still carries the option asked for.
    EXPECT_EQ(user.GetFinalItemOptionAmount(ItemOptionType::BullsShot).optionType, ItemOptionType::BullsShot);
    EXPECT_EQ(UserData::GetOptionAmount(nullptr, ItemOptionType::Range), 0);
}

TEST_F(Profile, FlagsAreMinusOneUntilSetAndAreStoredUnderTheirPlainNames) {
    EXPECT_EQ(user.GetFlag("rate"), -1);
    user.SetFlag("rate", 2);
    user.SetFlag("rate", 3);
    EXPECT_EQ(user.GetFlag("rate"), 3);
    EXPECT_EQ(user.flag.count("rate"), 0u) << "held under the protected form of the name";

    nlohmann::json stored = eng::toReadableJson(eng::StreamObject(std::make_shared<UserData>(user)));
    EXPECT_EQ(stored["value"]["flag"], (nlohmann::json{{"rate", 3}}));
    // Reading puts the plain name back under its protected form, otherwise GetFlag would not find
    // it in the copy.
    UserData back = eng::copyThroughStream(user);
    EXPECT_EQ(back.GetFlag("rate"), 3);
}

TEST_F(Profile, TheBonusWindowIsOpenFromTwoSecondsBeforeItsStartUntilItsEnd) {
    // The clock stands still, so the time read here and the time the profile reads are the same,
    // and offsets of one second can be tested exactly.
    eng::ManualWallClock clock(eng::DateTime(2026, 3, 1, 10, 0, 0, eng::DateTimeKind::Utc));
    eng::WallClock::install(&clock);
    double now = eng::DateTime::Now().ToOADate();
    // OLE Automation dates count days, so a second is 1/86400 of one.
    double second = 1.0 / 86400;
    struct Window {
        double start, end;
        bool open;
    };
    const std::vector<Window> windows = {
        {now - 60 * second, now + 60 * second, true},
        {now + 1 * second, now + 60 * second, true},
        {now + 5 * second, now + 60 * second, false},  // not yet valid
        {now - 60 * second, now - 1 * second, false},  // expired
    };
    for (const auto& w : windows) {
        // Both ends are set again for every case because the query itself writes: it clears a
        // window it finds closed.
        user.startEnlargerBonusTime = w.start;
        user.endEnlargerBonusTime = w.end;
        EXPECT_EQ(user.IsEnlargerBonusTime(), w.open);
        EXPECT_EQ(user.startEnlargerBonusTime == 0.0, !w.open) << "a closed window is cleared";
        EXPECT_EQ(user.endEnlargerBonusTime == 0.0, !w.open);
    }
    user.startEnlargerBonusTime = 0;
    user.endEnlargerBonusTime = 0;
    EXPECT_FALSE(user.IsEnlargerBonusTime());
    // The clock is a local object and must be uninstalled before it goes away. EXPECT checks let
    // the test run on to here; a failing ASSERT above would skip this line.
    eng::WallClock::install(nullptr);
}

TEST_F(Profile, VersionMatchFillsTheFieldsAndSetsTheCurrentVersion) {
    user.version = 2;
    user.friendGameData.bgId = "";
    user.eliteTargetGameData.bgId = "";
    user.VersionMatch();
    EXPECT_EQ(user.friendGameData.bgId, "bg01");
    EXPECT_EQ(user.eliteTargetGameData.bgId, "bg01");
    EXPECT_EQ(user.version, 4);
    user.friendGameData.bgId = "bg03";
    // A second run fills only what is empty, so the chosen bg03 stays.
    user.VersionMatch();
    EXPECT_EQ(user.friendGameData.bgId, "bg03");
}

TEST_F(Profile, ThroughTheStreamEveryStoredFieldKeepsItsValueAndNotificationsStayBehind) {
    user.coinNum = 777;
    // The fractions used here (0.5 and 0.25) are exact in binary, so plain equality is a fair
    // check after the round trip.
    user.totalPlayTime = 12.5;
    user.purchasedItem = {"bw01", "aw02"};
    user.currentEquippedItem = {"bw01"};
    user.attendanceCount = 3;
    user.lastAttendanceDatePDT = 46000.25;
    // The last of the thirty days, so a table cut short on the way would show.
    user.attRewardGetTable[29] = true;
    user.firstPlayTime = 45000.5;
    user.dualGameNum = 4;
    user.recordData.currentHuntingRoundNumber = 6;
    // Makes the season lists that the next line indexes.
    user.recordData.GrowSeasonLists(testsupport::realContent().huntingMissionCountRatioPerLevel);
    user.recordData.singleSeasonInfo[1].roundInfo[2].bestScore = 91;
    user.friendGameData.windStrength = 2;
    user.eliteTargetGameData.BestScore(300);
    user.SetFlag("rate", 1);

    UserData back = eng::copyThroughStream(user);
    EXPECT_EQ(back.CoinNum(), 777);
    EXPECT_EQ(back.totalPlayTime, 12.5);
    EXPECT_EQ(back.purchasedItem, user.purchasedItem);
    EXPECT_EQ(back.currentEquippedItem, user.currentEquippedItem);
    EXPECT_EQ(back.attendanceCount, 3);
    EXPECT_EQ(back.lastAttendanceDatePDT, 46000.25);
    EXPECT_EQ(back.attRewardGetTable, user.attRewardGetTable);
    EXPECT_EQ(back.firstPlayTime, 45000.5);
    EXPECT_EQ(back.dualGameNum, 4);
    EXPECT_EQ(back.recordData.currentHuntingRoundNumber, 6);
    EXPECT_EQ(back.recordData.singleSeasonInfo[1].roundInfo[2].bestScore, 91);
    EXPECT_EQ(back.recordData.singleSeasonInfo[1].roundInfo[2].missonInfo[0].id,
              user.recordData.singleSeasonInfo[1].roundInfo[2].missonInfo[0].id);
    EXPECT_EQ(back.recordData.GetTotalAllSasonScore(), 91);
    EXPECT_EQ(back.recordData.huntingSeasonInfo.size(), user.recordData.huntingSeasonInfo.size());
    EXPECT_EQ(back.friendGameData.windStrength, 2);
    EXPECT_EQ(back.eliteTargetGameData.BestScore(), 300);
    EXPECT_EQ(back.GetFlag("rate"), 1);
    // The original has the fixture's listener; the copy must come back with none.
    EXPECT_EQ(back.OnCoinNumChange.subscriberCount(), 0u);
}

// The stream writes its bytes itself; they must stay those that nlohmann-json's CBOR writer
// makes of the same document, so files of either writer read and compare the same.
TEST_F(Profile, StoredBytesAreTheCanonicalCborOfTheirDocument) {
    // The values are picked for the CBOR size classes: 70000 and -70000 do not fit 16 bits, and
    // the strings of 30 and 300 characters need one and two extra length bytes, while bw01 needs
    // none.
    user.coinNum = 70000;
    user.totalPlayTime = 0.1;   // needs double precision
    user.firstPlayTime = -3.5;  // fits a single
    user.lastAttendanceDatePDT = 46000.25;
    user.dualGameNum = -70000;
    user.purchasedItem = {"bw01", std::string(30, 'x'), std::string(300, 'y')};
    user.recordData.GrowSeasonLists(testsupport::realContent().huntingMissionCountRatioPerLevel);
    // Thirty entries take the map past 23, where its size no longer fits the first byte; the
    // values run from -5000 to 24000.
    for (int i = 0; i < 30; ++i)
        user.SetFlag("flag" + std::to_string(i), i * 1000 - 5000);

    eng::Bytes bytes = eng::writeStream(user);
    // The JSON library sorts object keys and writes the shortest forms, so equality also requires
    // the stream to have sorted keys and shortest numbers.
    EXPECT_EQ(nlohmann::json::to_cbor(nlohmann::json::from_cbor(bytes)), bytes);
    EXPECT_EQ(eng::readStream<UserData>(bytes)->totalPlayTime, 0.1);
}

TEST_F(Profile, AStoredRewardTableOfAnotherLengthIsCutOrPaddedToThirtyDays) {
    nlohmann::json stored = eng::toReadableJson(eng::StreamObject(std::make_shared<UserData>()));
    // Three entries are padded to thirty with the given ones kept in place, and forty are cut to
    // thirty.
    stored["value"]["attRewardGetTable"] = {true, false, true};
    auto shortTable = eng::fromReadableJson(stored).as<UserData>();
    ASSERT_EQ(shortTable->attRewardGetTable.size(), 30u);
    EXPECT_TRUE(shortTable->attRewardGetTable[2]);
    stored["value"]["attRewardGetTable"] = std::vector<bool>(40, true);
    EXPECT_EQ(eng::fromReadableJson(stored).as<UserData>()->attRewardGetTable.size(), 30u);
}

}  // namespace
