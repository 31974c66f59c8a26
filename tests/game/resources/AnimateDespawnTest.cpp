#include "ResourcesTestSupport.h"
#include "game/resources/VelaAnimateDespawn.h"

namespace {

using eng::GameObject;
using game::PoolUtility;
using resources_test::Lines;

// Objects named "animated" have an animator; the triggers set are noted.
class Triggers : public game::AnimatorTriggers {
public:
    Triggers() { install(this); }
    ~Triggers() override { install(nullptr); }
    bool SetTrigger(GameObject& object, const std::string& trigger) override {
        if (object.name() != "animated(clone)") return false;
        set.push_back(trigger);
        return true;
    }
    Lines set;
};

class AnimateDespawn : public resources_test::ResourcesTest {
protected:
    game::VelaAnimateDespawn& spawned(const char* name) {
        auto json = nlohmann::json::parse(std::string(R"({"name": ")") + name +
                                          R"(", "components": [{"type": "VelaAnimateDespawn",
                                              "fields": {"poolName": "fx"}}]})");
        templ = std::make_shared<eng::Template>(eng::Template::fromJson(json, name));
        return *PoolUtility::Spawn("fx", templ)->gameObject().GetComponent<game::VelaAnimateDespawn>();
    }
    std::shared_ptr<const eng::Template> templ;
    Triggers triggers;
};

TEST_F(AnimateDespawn, TheExitClipsEndGivesTheObjectBackOnce) {
    auto& d = spawned("animated");
    d.Quit();
    EXPECT_EQ(triggers.set, (Lines{"exitTrigger"}));
    EXPECT_TRUE(d.gameObject().activeSelf()) << "until the clip ends";
    d.Quit();
    EXPECT_EQ(triggers.set.size(), 1u);
    d.gameObject().SendMessage("ActionEnd");
    EXPECT_FALSE(d.gameObject().activeSelf());
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", d.gameObject()));
    d.ActionEnd();
    EXPECT_EQ(PoolUtility::Find("fx")->freeCount(), 1u);
}

TEST_F(AnimateDespawn, WithoutAnAnimatorTheQuitFinishesAtOnce) {
    auto& d = spawned("plain");
    d.Quit();
    EXPECT_TRUE(triggers.set.empty());
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", d.gameObject()));

    auto& loose = GameObject::Create("loose").AddComponent<game::VelaAnimateDespawn>();
    loose.Quit();
    EXPECT_FALSE(loose.gameObject().activeSelf()) << "in no pool: deactivated";
}

TEST_F(AnimateDespawn, ASelfTimedOneQuitsAfterItsTimeAndNeverForZero) {
    auto& timed = GameObject::Create("animated(clone)").AddComponent<game::VelaSimpleAnimateDespawn>();
    auto& never = GameObject::Create("animated(clone)").AddComponent<game::VelaSimpleAnimateDespawn>();
    timed.destroyTime = 0.35f;
    timed.gameObject().SetActive(false);
    timed.gameObject().SetActive(true);
    frames(3);
    EXPECT_TRUE(triggers.set.empty());
    frames(1);
    EXPECT_EQ(triggers.set, (Lines{"exitTrigger"}));
    EXPECT_TRUE(timed.quitting());
    EXPECT_FALSE(never.quitting());
    frames(10);
    EXPECT_EQ(triggers.set.size(), 1u);
}

}  // namespace
