// The game's real content end to end (read, validated, registered, viewed) and the validator
// on a folder with planted faults.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/base/Paths.h"
#include "game/content/ContentAssets.h"
#include "game/content/ContentCheck.h"
#include "game/content/ContentFolder.h"

namespace game {
namespace {

// Beside this file, so the test finds it from any working folder.
std::filesystem::path brokenFixture() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "broken";
}

// A content edit that breaks one of the validator's rules fails here, and the message lists every
// problem found.
TEST(ContentCheckTest, TheGameDataPasses) {
    ContentProblems problems = CheckDataFolder(eng::paths::dataDir());
    EXPECT_TRUE(problems.empty()) << problems.str();
}

TEST(ContentCheckTest, EveryPlantedFaultIsReportedWithFileRecordAndFieldAndNothingElse) {
    // One line for each fault planted in the fixture folder; those without a record part concern a
    // whole file. The numbers follow from the rules: 30 rounds are numbered 0 to 29, so a curve
    // ending at 20 is too short, and 10 shots of at most 10 points cannot reach 101. A fault added
    // to the fixture needs its line here, and so does a new rule that the fixture happens to
    // break.
    const std::vector<std::string> expected = {
        R"(items.json: record "qv01": field "isConsumable": expected true or false)",
        R"(items.json: record "gl01": field "rnage": unknown field)",
        R"(items.json: record "bs01": a second record with this key; only the first one is used)",
        R"(items.json: record "bw01": field "unlockReqItem": no item "bw99")",
        R"(items.json: record "aw07": missing: the rules use this arrow)",
        R"(items.json: record "ch01": field "resItem1stTemplate": a character item is shown with this asset)",
        R"(singleSeasons.json: record "seasonNumber 0": field "roundStat": 29 entries for 30 rounds)",
        R"(singleSeasons.json: record "seasonNumber 0": field "backgroundId": no background "bg77")",
        R"(singleSeasons.json: record "seasonNumber 0": field "distanceCurve": keys run from 0 to 20; the rules read it from 0 to 29)",
        R"(singleSeasons.json: record "seasonNumber 2": field "seasonNumber": season numbers must run 0, 1, 2 ... without gaps; 1 is missing)",
        R"(singleSeasons.json: record "seasonNumber 2": field "scoreCurve": round 6 asks for 101 points; 10 shots score at most 100)",
        R"(singleSeasons.json: record "seasonNumber 2": field "windCurve.minRange": is 0.5 at round 15, below the 0.517 of the season before)",
        R"(singleSeasons.json: record "seasonNumber 2": field "shakeCurve": falls at round 1 (1.3 to 1.295))",
        R"(singleSeasons.json: the season achievements need 5 single seasons)",
        R"(duelSeasons.json: record "seasonNum 0": field "seasonNumber": must equal seasonNum (0))",
        R"(duelSeasons.json: record "seasonNum 0": field "rivalIDPerRound[7]": no rival "rv99")",
        R"(huntingSeasons.json: is not valid JSON)",
        R"(missions.json: record "m03": field "count": gives a goal of 11 at level 5.6 with 10 shots)",
        R"(missions.json: record "m05": field "desc": no key "mission_m99" in strings.csv)",
        R"(backgrounds.json: record "bg01": missing: the friend and elite modes start on this field)",
        R"(appData.json: record "appData": field "scoreBonusByLevel": expected exactly 10 entries, found 9)",
        R"(appData.json: record "appData": field "attRewardList": expected at least 7 entries, found 6)",
        R"(strings.csv: record "exit": field "japanese": no text (English is shown))",
        R"(strings.csv: record "turnMsg": field "german": placeholders and tags none differ from the English {0})",
        R"(strings.csv: record "sec": field "russian": placeholders and tags <b> differ from the English </b> <b>)",
    };
    ContentProblems problems = CheckDataFolder(brokenFixture());
    std::vector<std::string> lines;
    for (const auto& p : problems.list())
        lines.push_back(p.str());

    // rfind(want, 0) can match at position 0 alone, so this asks whether a reported line starts
    // with the expected text; a message may run on after it. Exactly one match is wanted, so a
    // fault reported twice fails as well.
    for (const auto& want : expected) {
        int matches = 0;
        for (const auto& line : lines)
            matches += line.rfind(want, 0) == 0;
        EXPECT_EQ(matches, 1) << want << "\nreported:\n" << problems.str();
    }
    // Every expected line has matched once by now, so equal counts mean that nothing else was
    // reported.
    EXPECT_EQ(lines.size(), expected.size()) << problems.str();
}

TEST(ContentCheckTest, TheGameLoaderRefusesTheBrokenFolderNamingEveryProblem) {
    try {
        // The loader is given the content folder itself, whereas CheckDataFolder above takes the
        // data folder around it.
        ContentFolder::load(brokenFixture() / "content");
        FAIL() << "no error";
    } catch (const eng::DataError& e) {
        // The three texts come from three different files, one of them not even readable as JSON.
        // Finding them all in one error shows that loading gathers the problems instead of
        // stopping at the first.
        std::string what = e.what();
        EXPECT_NE(what.find(R"(items.json: record "qv01": field "isConsumable")"), std::string::npos) << what;
        EXPECT_NE(what.find("huntingSeasons.json: is not valid JSON"), std::string::npos) << what;
        EXPECT_NE(what.find(R"(appData.json: record "appData": field "attRewardList")"), std::string::npos);
    }
}

TEST(ContentCheckTest, AnEmptyFolderReportsEveryMissingFileWithoutCrashing) {
    auto dir = std::filesystem::temp_directory_path() / "vela-empty-content";
    // Does not mind a folder left behind by an earlier run. Nothing is written into it, so it is
    // still empty.
    std::filesystem::create_directories(dir);
    ContentProblems problems = CheckDataFolder(dir);
    // A set, because a file may have more than one problem; what matters is that each of the nine
    // is named at least once.
    std::set<std::string> files;
    for (const auto& p : problems.list())
        files.insert(p.file);
    for (const char* f : {"items.json", "singleSeasons.json", "duelSeasons.json", "huntingSeasons.json",
                          "missions.json", "rivals.json", "backgrounds.json", "appData.json", "strings.csv"})
        EXPECT_EQ(files.count(f), 1u) << f;
    std::filesystem::remove_all(dir);
}

TEST(ContentAssetsTest, EveryAssetNameIsListedWithWhereItIsNamed) {
    ContentFolder content = ContentFolder::load(ContentFolder::defaultDir());
    auto assets = ListAssets(content);
    // Compares kind and name and leaves out where the asset was named, so several records may
    // share one asset.
    auto has = [&](AssetKind kind, const std::string& name) {
        for (const auto& a : assets)
            if (a.kind == kind && a.name == name) return true;
        return false;
    };
    EXPECT_TRUE(has(AssetKind::Template, "fields/bg01"));
    EXPECT_TRUE(has(AssetKind::Texture, "lightmaps/bg01"));
    EXPECT_TRUE(has(AssetKind::Template, "items/ch01-1st"));
    EXPECT_TRUE(has(AssetKind::Material, "materials/bs01"));
    EXPECT_TRUE(has(AssetKind::Sprite, "rival-rv01"));
    EXPECT_TRUE(has(AssetKind::Sprite, "opt-bullsEye"));
    EXPECT_TRUE(has(AssetKind::Font, "fonts/DejaVuSans"));

    ContentProblems problems;
    // The function stands in for the resources and says that everything is there but one lightmap.
    // Exactly one problem must follow, naming the record and field that asked for it.
    check::AssetsExist(
        content, [](const AssetReference& a) { return a.name != "lightmaps/bg02"; }, problems);
    ASSERT_EQ(problems.size(), 1u) << problems.str();
    EXPECT_EQ(
        problems.list()[0].str(),
        R"(backgrounds.json: record "bg02": field "resLightmap": no texture "lightmaps/bg02" among the resources)");
}

class GameContentTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one set of registries and must only read
    // them.
    static void SetUpTestSuite() {
        // The registries are static and outlive a test suite, so whatever earlier tests registered
        // has to go before the real content is put in.
        content_test::ClearRegistries();
        // The ContentFolder is a temporary and gone after this statement. What the tests read
        // later is held by the registries and their static lists.
        ContentFolder::load(ContentFolder::defaultDir()).RegisterAll(true);
        ItemOriginalData::MakeList();
        SingleSeasonOrigianlData::MakeList();
        DualSeasonOrigianlData::MakeList();
        HuntingSeasonOriginalData::MakeList();
    }
    // Leaves the registries empty, so that later suites in the same process do not find the real
    // content in them.
    static void TearDownTestSuite() { content_test::ClearRegistries(); }
};

TEST_F(GameContentTest, HoldsTheSeasonsMissionsAndArrowsTheGameIsBuiltOn) {
    // Five is also what the validator asks for, as the season achievements need that many.
    EXPECT_GE(SingleSeasonOrigianlData::list.size(), 5u);
    EXPECT_GE(DualSeasonOrigianlData::list.size(), 3u);
    EXPECT_GE(HuntingSeasonOriginalData::list.size(), 3u);

    // A set, so several missions of one type are fine; each type listed below has to occur at
    // least once.
    std::set<MissionType> kinds;
    for (const auto& m : MissionOriginalData::list)
        kinds.insert(m->missionType);
    for (MissionType t : {MissionType::OverScore, MissionType::TotalScore, MissionType::PointNCount,
                          MissionType::PointNSerial, MissionType::OverNCount, MissionType::OverNSerial,
                          MissionType::BullsNCount, MissionType::BullsNSerial})
        EXPECT_EQ(kinds.count(t), 1u) << EnumName(t);

    std::vector<std::string> arrows;
    for (const auto& a : ItemOriginalData::arrowList)
        arrows.push_back(a->id);
    // Compares the ids and their order, so a new arrow or a changed order in the content has to be
    // entered here too.
    EXPECT_EQ(arrows, (std::vector<std::string>{"aw01", "aw02", "aw03", "aw04", "aw05", "aw06", "aw07"}));
    ASSERT_NE(BGOriginalData::Find("bg01"), nullptr);

    // Every duel round names a rival the registry knows.
    for (const auto& season : DualSeasonOrigianlData::list)
        for (const auto& id : season->rivalIDPerRound)
            EXPECT_NE(RivalOriginalData::Find(id), nullptr) << id;
}

// Looks at one link at a time, from an item to the one that unlocks it. As each must cost more
// than the one before, the price rises along the whole chain.
TEST_F(GameContentTest, GearGetsDearerAlongEveryUnlockChain) {
    for (const auto& item : ItemOriginalData::list) {
        const ItemOriginalData* before = ItemOriginalData::Find(item->unlockReqItem);
        // Finds nothing for an item that starts a chain, which has no earlier price to beat. A
        // misspelt id would be skipped here too, but the validator reports it as "no item".
        if (!before) continue;
        ASSERT_EQ(item->standardCost.type, VelaCostType::gold) << item->id;
        // A predecessor not priced in gold counts as 0, so the next item merely needs a price
        // above zero. After one that costs 300 gold, 300 is not enough and 301 is.
        int was = before->standardCost.type == VelaCostType::gold ? before->standardCost.amount.get() : 0;
        EXPECT_GT(item->standardCost.amount.get(), was) << item->id;
        // A chain stays within one item type, so a bow is not unlocked by an arrow.
        EXPECT_EQ(item->itemType, before->itemType) << item->id;
    }
}

}  // namespace
}  // namespace game
