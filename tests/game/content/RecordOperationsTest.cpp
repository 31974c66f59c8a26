// The operations that live on the content records: option icons and texts, unlock texts,
// per-language font rows, showing a field and re-applying lightmap placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/AppData.h"
#include "game/content/BGOriginalData.h"
#include "game/content/ItemOptionData.h"
#include "game/content/UnlockCondition.h"

namespace game {
namespace {

// The korean cells are blank except for the first option, which exercises the English fallback,
// and there is no opt_WindDecrease row, which exercises the missing key.
const char* const kSheet =
    "key,english,korean\n"
    "opt_Range,Straight flight +{0} m,사거리 +{0}m\n"
    "opt_ShakeDecrease,Sway -{0},\n"
    "opt_BullsShot,Sure bullseye,\n"
    "unlock-totalKillNum,Defeat {0},\n"
    "unlock-totalRebirthNum,Start over {0} times,\n";

TEST(ItemOptionDataTest, IconNamesByKind) {
    const std::vector<std::pair<ItemOptionType, std::string>> cases = {
        {ItemOptionType::Range, "opt-range"},
        {ItemOptionType::ShakeDecrease, "opt-shake"},
        {ItemOptionType::WindDecrease, "opt-wind"},
        {ItemOptionType::BullsShot, "opt-bullsEye"},
        {ItemOptionType::ExtendArrow, "opt-arrow"},
        {ItemOptionType::AimTimeExtend, "opt-time"},
        {ItemOptionType::None, ""},
    };
    // The amount is 1 throughout because the icon depends on the kind alone. A kind of None gives
    // an empty name.
    for (const auto& [type, icon] : cases)
        EXPECT_EQ(ItemOptionData(type, 1).GetOptIcon(), icon) << icon;
}

TEST(ItemOptionDataTest, OptionTextsFormatTheAmountExceptForTheBullseyeShot) {
    Localization loc = Localization::parse(kSheet, "sheet");
    EXPECT_EQ(ItemOptionData(ItemOptionType::Range, 3).GetOptString(loc), "Straight flight +3 m");
    EXPECT_EQ(ItemOptionData(ItemOptionType::ShakeDecrease, 2).GetOptString(loc), "Sway -2");
    // The amount 5 does not show up, since this text has no placeholder. The other kinds put their
    // amount into {0}.
    EXPECT_EQ(ItemOptionData(ItemOptionType::BullsShot, 5).GetOptString(loc), "Sure bullseye");
    EXPECT_EQ(ItemOptionData(ItemOptionType::None, 4).GetOptString(loc), "");
    // A kind without a text in the sheet shows its key rather than nothing.
    EXPECT_EQ(ItemOptionData(ItemOptionType::WindDecrease, 1).GetOptString(loc), "opt_WindDecrease");

    loc.setLanguage("korean");
    EXPECT_EQ(ItemOptionData(ItemOptionType::Range, 3).GetOptString(loc), "사거리 +3m");
    // The korean cell is blank, so the English pattern is used, and the amount is still filled in:
    // "Sway -{0}" with 2 gives "Sway -2".
    EXPECT_EQ(ItemOptionData(ItemOptionType::ShakeDecrease, 2).GetOptString(loc), "Sway -2");
}

TEST(UnlockConditionTest, OneLinePerEntryWithoutATrailingNewline) {
    Localization loc = Localization::parse(kSheet, "sheet");
    UnlockCondition cond;
    // A new condition has no entries, so its text is empty and holds no stray line break.
    EXPECT_EQ(cond.GetUnlockCondString(loc), "");
    EXPECT_TRUE(cond.IsUnlockAvailable());

    cond.unlockCond = {{UnlockType::TotalKillNum, 5}, {UnlockType::TotalRebirthNum, 2}};
    EXPECT_EQ(cond.GetUnlockCondString(loc), "Defeat 5\nStart over 2 times");
    EXPECT_TRUE(cond.IsUnlockAvailable());

    // NoLock has an empty key and so no text, but it still takes its line. That leaves two line
    // breaks in a row between the first and third entries, and its amount 9 is not shown.
    cond.unlockCond = {
        {UnlockType::TotalKillNum, 5}, {UnlockType::NoLock, 9}, {UnlockType::TotalRebirthNum, 2}};
    EXPECT_EQ(cond.GetUnlockCondString(loc), "Defeat 5\n\nStart over 2 times");
}

// The keys do not simply repeat the enumerator names: TotalKill_0_Num becomes "totalKill-0-num",
// with hyphens and a small n. They must match the keys of the sheet exactly.
TEST(UnlockConditionTest, KeysByKind) {
    EXPECT_EQ(UnlockCondition::KeyOf(UnlockType::TotalTowerClearNum), "unlock-totalTowerClearNum");
    EXPECT_EQ(UnlockCondition::KeyOf(UnlockType::TotalKill_0_Num), "unlock-totalKill-0-num");
    EXPECT_EQ(UnlockCondition::KeyOf(UnlockType::TotalKill_3_Num), "unlock-totalKill-3-num");
    EXPECT_EQ(UnlockCondition::KeyOf(UnlockType::NoLock), "");
}

TEST(AppDataTest, LocalDataIsTheFirstRowOfExactlyThatCode) {
    AppData app;
    EXPECT_EQ(app.GetLocalData("korean"), nullptr);
    // Korean is listed twice to show that the first row wins, so the font is "cjk" and not
    // "other". Codes are compared with case, and an empty code finds nothing.
    app.localData = {{"english", "latin", 1, 0}, {"korean", "cjk", 0.9f, 1.1f}, {"korean", "other", 2, 2}};
    ASSERT_NE(app.GetLocalData("korean"), nullptr);
    EXPECT_EQ(app.GetLocalData("korean")->font, "cjk");
    EXPECT_EQ(app.GetLocalData("Korean"), nullptr);
    EXPECT_EQ(app.GetLocalData(""), nullptr);
}

// Records what showing a field asks of the scene.
class RecordingStage : public BGStage {
public:
    // hasAnchor decides the answer to every tag search, so one class can play both a scene with
    // the anchor and a bare one.
    explicit RecordingStage(bool hasAnchor) : hasAnchor_(hasAnchor) {}
    std::vector<std::string> calls;

    // The search is recorded like the changes, so a test can check that it comes before them and
    // that nothing follows a failed one.
    bool HasTaggedObject(const std::string& tag) override {
        calls.push_back("find " + tag);
        return hasAnchor_;
    }
    void FillTaggedObject(const std::string& tag, const std::string& name) override {
        calls.push_back("fill " + tag + " with " + name);
    }
    void SetLightmapsNonDirectional() override { calls.push_back("non-directional"); }
    void SetLightmaps(const std::vector<LightmapData>& maps) override {
        for (const auto& m : maps)
            calls.push_back("lightmap " + m.lightmapColor + " / " + m.lightmapDir);
    }
    void SetAmbientColor(const std::array<float, 4>& c) override {
        // std::to_string writes six decimals, so 0.5 becomes "0.500000" and its first four
        // characters are "0.50". Only the first and last components are recorded.
        calls.push_back("ambient " + std::to_string(c[0]).substr(0, 4) + " " +
                        std::to_string(c[3]).substr(0, 4));
    }

private:
    bool hasAnchor_;
};

TEST(BGOriginalDataTest, ShowingAFieldFillsTheAnchorThenLightsIt) {
    BGOriginalData bg;
    bg.id = "bg01";
    bg.resBgTemplate = "fields/bg01";
    bg.resLightmap = "lightmaps/bg01";
    bg.ambientColor = {0.5f, 0.6f, 0.7f, 1.0f};

    RecordingStage stage(true);
    // The order is part of the expectation: the anchor is filled first, then the lightmap mode,
    // the lightmaps and the ambient colour are set.
    bg.UpdateBG(stage);
    EXPECT_EQ(stage.calls,
              (std::vector<std::string>{"find BGAnchor", "fill BGAnchor with fields/bg01", "non-directional",
                                        "lightmap lightmaps/bg01 / lightmaps/bg01", "ambient 0.50 1.00"}));

    // Without an anchor the update stops after the search, so the lighting already in the scene is
    // left as it was.
    RecordingStage bare(false);
    bg.UpdateBG(bare);
    EXPECT_EQ(bare.calls, (std::vector<std::string>{"find BGAnchor"}));

    // One texture name serves as both the colour map and the direction map, giving a list with a
    // single entry.
    EXPECT_EQ(BGOriginalData::MakeLightmapData("t"), (std::vector<LightmapData>{{"t", "t"}}));
}

// Writes both calls into one list, so the order between index and offset is visible as well as the
// order of the renderers.
class RecordingRenderers : public LightmapReceiver {
public:
    std::vector<std::string> calls;
    void SetLightmapIndex(const std::string& render, int index) override {
        calls.push_back(render + " index " + std::to_string(index));
    }
    void SetLightmapScaleOffset(const std::string& render, const std::array<float, 4>& so) override {
        // Only the third component is kept, as whole tenths, which avoids comparing printed
        // floats: 0.5 gives 5 and 0.3 gives 3.
        calls.push_back(render + " offset " + std::to_string(static_cast<int>(so[2] * 10)));
    }
};

TEST(VelaLightmapTest, AppliesEachRecordedRendererInOrderUntilTheListIsEmptied) {
    VelaLightmap map;
    map.lightmapIndex = 2;
    // The two entries differ in their third component, so an offset applied to the wrong renderer
    // would show. The index 2 is shared by the whole map.
    map.lightmapRenderInfo = {{"rock", {1, 1, 0.5f, 0}}, {"tree", {1, 1, 0.3f, 0}}};
    RecordingRenderers renderers;
    map.ApplyLightMapInfo(renderers);
    EXPECT_EQ(renderers.calls,
              (std::vector<std::string>{"rock index 2", "rock offset 5", "tree index 2", "tree offset 3"}));

    // After this call the list of recorded renderers is empty, so applying again touches none of
    // them although lightmapIndex is still set.
    map.GrabLightmapRenderInfo();
    renderers.calls.clear();
    map.ApplyLightMapInfo(renderers);
    EXPECT_TRUE(renderers.calls.empty());
}

}  // namespace
}  // namespace game
