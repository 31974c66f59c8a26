// The loaders as start-scene components, driven by the real scene engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/LoaderComponents.h"

namespace game {
namespace {

// Each test drives its own Engine and captures log lines in log_. The registries are process-wide,
// so they are emptied on both sides of a test; records left by an earlier test would otherwise
// shift the counts checked here.
class LoaderComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_test::ClearRegistries();
        // The sink captures this, so the one it replaces is kept and put back in TearDown; a line
        // logged after the fixture is gone would otherwise write into a dead vector.
        previous_ =
            eng::log::setSink([this](eng::log::Level, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        eng::log::setSink(previous_);
        content_test::ClearRegistries();
    }

    // A start scene: the tagged root, and the content loader on an object of its own.
    void registerStartScene(int index, std::filesystem::path dir) {
        // The builder runs at each LoadScene, not here, so dir is captured by value. Loading the
        // scene again makes a new loader component, and loader_ then points at the newest one.
        engine_.scenes().registerScene(index, "Start" + std::to_string(index), [this, dir](eng::Scene&) {
            eng::GameObject::Create("Root").setTag(kStartSceneTag);
            loader_ = &eng::GameObject::Create("Content").AddComponent<ContentFolderLoader>(dir);
        });
    }

    std::vector<std::string> log_;
    eng::log::Sink previous_;
    eng::Engine engine_;
    ContentFolderLoader* loader_ = nullptr;
};

TEST_F(LoaderComponentsTest, TheStartSceneRegistersEveryRecordOnceAndOtherScenesNothing) {
    registerStartScene(0, ContentFolder::defaultDir());
    // Scene 1 has no object tagged kStartSceneTag, so its loader must leave the registry alone.
    // The id zz01 is looked up after the load to prove it.
    engine_.scenes().registerScene(1, "Play", [](eng::Scene&) {
        ItemOriginalData extra;
        extra.id = "zz01";
        eng::GameObject::Create("Loose").AddComponent<OriginalDataLoaderComponent<ItemOriginalDataLoader>>(
            ItemOriginalDataLoader{std::make_shared<const ItemOriginalData>(extra)});
    });

    engine_.scenes().LoadScene(0);
    ASSERT_NE(loader_, nullptr);
    EXPECT_TRUE(loader_->problems().empty()) << loader_->problems().str();
    const std::size_t items = ItemOriginalData::dict.size();
    EXPECT_GT(items, 20u);
    EXPECT_EQ(ItemOriginalData::list.size(), items);
    EXPECT_EQ(SingleSeasonOrigianlData::dict.size(), 5u);
    EXPECT_NE(BGOriginalData::Find("bg01"), nullptr);
    EXPECT_EQ(loader_->appData().scoreBonusByLevel.size(), 10u);
    // One loader component per record, beside the folder loader.
    std::size_t records = items + SingleSeasonOrigianlData::dict.size() +
                          DualSeasonOrigianlData::dict.size() + HuntingSeasonOriginalData::dict.size() +
                          MissionOriginalData::dict.size() + RivalOriginalData::dict.size() +
                          BGOriginalData::dict.size();
    EXPECT_EQ(loader_->gameObject().componentCount(), records + 2);  // Transform and the folder loader

    // The address is kept, not a copy, so the last check can tell a record that stayed from an
    // equal one registered again.
    const ItemOriginalData* first = ItemOriginalData::Find("aw01");
    engine_.scenes().LoadScene(1);
    EXPECT_EQ(ItemOriginalData::Find("zz01"), nullptr);
    engine_.scenes().LoadScene(0);
    EXPECT_EQ(ItemOriginalData::dict.size(), items);
    EXPECT_EQ(ItemOriginalData::list.size(), items);
    EXPECT_EQ(ItemOriginalData::Find("aw01"), first);  // the records of the first load stay
}

TEST_F(LoaderComponentsTest, ABrokenFolderIsLoggedAndItsGoodRecordsStillRegister) {
    // The broken folder is found relative to this source file, so the test does not depend on the
    // working directory.
    registerStartScene(0, std::filesystem::path(__FILE__).parent_path() / "fixtures" / "broken" / "content");
    engine_.scenes().LoadScene(0);
    ASSERT_NE(loader_, nullptr);
    EXPECT_FALSE(loader_->problems().empty());
    EXPECT_NE(ItemOriginalData::Find("aw01"), nullptr);
    // The unreadable file costs only its own records: hunting seasons stay empty while items from
    // the same folder are found.
    EXPECT_TRUE(HuntingSeasonOriginalData::dict.empty());
    bool logged = false;
    for (const auto& line : log_)
        logged = logged || line.find("huntingSeasons.json: is not valid JSON") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace game
