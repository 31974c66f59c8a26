/*
 * Checks how a spawned object leaves the scene: Quit triggers the exit clip of an Animator, the
 * clip's end raises ActionEnd, and ActionEnd gives the object back to its pool. Without an
 * Animator, Quit finishes in the same call, and an object that belongs to no pool is deactivated
 * instead. The self-timed variant calls for the quit itself once its time has passed. Types must
 * be registered before a template naming them is built, and frames must run for clips and timers
 * to advance.
 */
#include "ResourcesTestSupport.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "game/resources/VelaAnimateDespawn.h"

namespace {

using eng::GameObject;
using game::PoolUtility;

class AnimateDespawn : public resources_test::ResourcesTest {
protected:
    AnimateDespawn() { eng::registerAnimTypes(); }
    // A pooled copy of a template; "animated" ones carry the pop-up controller of the data folder,
    // whose close clip raises ActionEnd 0.2 s after the trigger.
    game::VelaAnimateDespawn& spawned(const std::string& name) {
        // The fragment carries its own trailing comma, so the components array is valid JSON both
        // with the Animator and without it.
        std::string animator = name == "animated" ? R"({"type": "Animator", "fields": {"controller": "anim/popup.controller.json"}},)" : "";
        auto json = nlohmann::json::parse(R"({"name": ")" + name + R"(", "components": [)" + animator +
                                          R"({"type": "VelaAnimateDespawn", "fields": {"poolName": "fx"}}]})");
        templ = std::make_shared<eng::Template>(eng::Template::fromJson(json, name));
        return *PoolUtility::Spawn("fx", templ)->gameObject().GetComponent<game::VelaAnimateDespawn>();
    }
    std::shared_ptr<const eng::Template> templ;
    eng::AnimationSystem animation{engine};
};

TEST_F(AnimateDespawn, TheExitClipsEndGivesTheObjectBackOnce) {
    auto& d = spawned("animated");
    frames(1);
    d.Quit();
    EXPECT_TRUE(d.quitting());
    frames(1);
    EXPECT_TRUE(d.gameObject().activeSelf()) << "until the clip ends";
    d.Quit();  // a second quit while the clip plays changes nothing
    frames(3);
    EXPECT_FALSE(d.gameObject().activeSelf()) << "the close clip raised ActionEnd";
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", d.gameObject()));
    // A late ActionEnd must do nothing to an object already returned. Put in the free list twice,
    // it could be handed to two users at once.
    d.ActionEnd();
    EXPECT_EQ(PoolUtility::Find("fx")->freeCount(), 1u) << "given back once";
}

TEST_F(AnimateDespawn, WithoutAnAnimatorTheQuitFinishesAtOnce) {
    auto& d = spawned("plain");
    d.Quit();
    // There is no clip to wait for, so the quitting state is already over when Quit returns.
    EXPECT_FALSE(d.quitting());
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", d.gameObject()));

    auto& loose = GameObject::Create("loose").AddComponent<game::VelaAnimateDespawn>();
    loose.Quit();
    EXPECT_FALSE(loose.gameObject().activeSelf()) << "in no pool: deactivated";
}

TEST_F(AnimateDespawn, TheAnimatorToTriggerMayBeAnotherObjects) {
    auto json = nlohmann::json::parse(R"({"name": "rig", "components": [
        {"type": "VelaAnimateDespawn", "fields": {"poolName": "fx", "anim": {"ref": "body"}}}],
        "children": [{"id": "body", "name": "body", "components": [
            {"type": "Animator", "fields": {"controller": "anim/popup.controller.json"}}]}]})");
    templ = std::make_shared<eng::Template>(eng::Template::fromJson(json, "rig"));
    auto& d = *PoolUtility::Spawn("fx", templ)->gameObject().GetComponent<game::VelaAnimateDespawn>();
    ASSERT_TRUE(d.anim);
    // The "ref" in the template names the child's id, and the spawned copy must point at its own
    // child.
    EXPECT_EQ(&d.anim->gameObject(), &d.transform().Find("body")->gameObject());
    frames(1);
    d.Quit();
    EXPECT_TRUE(d.quitting()) << "the child's exit clip runs";
    // Called by hand, so this part does not depend on the child's clip running to its end.
    d.ActionEnd();
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", d.gameObject()));

    auto& own = spawned("animated");
    ASSERT_TRUE(own.anim) << "its own, taken at creation";
    // The pool has the returned rig free under the same name, but its anim is the child. This
    // holds only if the new template gets a copy of its own.
    EXPECT_EQ(&own.anim->gameObject(), &own.gameObject());
}

TEST_F(AnimateDespawn, ASelfTimedOneQuitsAfterItsTimeAndNeverForZero) {
    auto make = [](float time) -> game::VelaSimpleAnimateDespawn& {
        auto& o = GameObject::Create("timed");
        o.AddComponent<eng::Animator>().setControllerPath("anim/popup.controller.json");
        auto& d = o.AddComponent<game::VelaSimpleAnimateDespawn>();
        // Set after AddComponent, when the component has already been enabled once with its
        // default time; hence the switch off and on below.
        d.destroyTime = time;
        o.SetActive(false);
        o.SetActive(true);  // the time counts from the enabling
        return d;
    };
    auto& timed = make(0.35f);
    auto& never = make(0);
    // The time of 0.35 lies between three and four frames, so the quit is expected on the fourth.
    // The time of 0 means no timer at all.
    frames(3);
    EXPECT_FALSE(timed.quitting());
    frames(1);
    EXPECT_TRUE(timed.quitting());
    frames(4);
    EXPECT_FALSE(timed.gameObject().activeSelf()) << "closed by its clip";
    EXPECT_FALSE(never.quitting());
    EXPECT_TRUE(never.gameObject().activeSelf());
}

}  // namespace
