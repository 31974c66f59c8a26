/*
 * Exercises the object pools through PoolUtility's static calls and checks which instance comes
 * back, whether it is active and what the pool still counts. The fixture's helpers load a template
 * by its short name and spawn from it, so a test names only a pool and a template. Pools are
 * shared by the whole process, and the base fixture resets them around each test, which is why a
 * name such as "fx" can be used again. Time moves only when a test calls frames().
 */
#include "ResourcesTestSupport.h"
#include "engine/scene/Template.h"
#include "game/resources/VelaDelayedDespawn.h"
#include "game/resources/VelaSimpleDespawn.h"

namespace {

using eng::GameObject;
using game::PoolUtility;

class Pools : public resources_test::ResourcesTest {
protected:
    // "dlg" becomes templates/dlg.json under the fixture root. Each spawn loads again, so the
    // reuse checks need the pool to treat two loads of one name as the same template.
    std::shared_ptr<const eng::Template> load(const char* name) {
        return eng::Template::load(std::string("templates/") + name + ".json", files);
    }
    GameObject* spawn(const char* pool, const char* name) {
        // Null is passed on instead of being dereferenced, so a test can assert on a failed spawn.
        eng::Transform* t = PoolUtility::Spawn(pool, load(name));
        return t ? &t->gameObject() : nullptr;
    }
};

TEST_F(Pools, APoolIsMadeOnFirstUseAndReusesWhatIsGivenBack) {
    EXPECT_EQ(PoolUtility::Find("fresh"), nullptr);
    GameObject* a = spawn("fresh", "dlg");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(PoolUtility::IsSpawned("fresh", *a));
    // `a` is still out, so the pool has to make a second instance.
    GameObject* b = spawn("fresh", "dlg");
    EXPECT_NE(a, b);

    // From here `a` is the one free instance: "door" must pass it over, and the next "dlg" must
    // take it.
    PoolUtility::Despawn("fresh", &a->transform());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(PoolUtility::IsSpawned("fresh", *a));
    EXPECT_NE(spawn("fresh", "door"), a) << "another template never takes it";
    EXPECT_EQ(spawn("fresh", "dlg"), a) << "given back, then reused";
    EXPECT_TRUE(a->activeSelf());

    auto& parent = GameObject::Create("parent");
    eng::Transform* placed =
        PoolUtility::Spawn("", load("dlg"), glm::vec3(4, 5, 6), glm::quat(1, 0, 0, 0), &parent.transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), &parent.transform());
    EXPECT_EQ(placed->position(), glm::vec3(4, 5, 6));
    // A failed spawn gives null, here for a missing template and for a tag name that cannot be
    // used.
    EXPECT_EQ(PoolUtility::Spawn("fresh", nullptr), nullptr);
    EXPECT_EQ(PoolUtility::Spawn("fresh", load("dlg"), std::string("NoSuchTag")), nullptr);
}

TEST_F(Pools, DespawnOfWhatNoPoolHolds) {
    struct Case {
        const char* pool;
        bool dontTriggerNoSpawned;
        bool activeAfter;
    };
    // With the flag false, an object the named pool does not hold is still switched off; with it
    // true, the same object is left alone.
    for (const Case& c : {Case{"fx", false, false}, Case{"fx", true, true}, Case{"", false, true}}) {
        SCOPED_TRACE(std::string("pool '") + c.pool + "'" + (c.dontTriggerNoSpawned ? " quiet" : ""));
        spawn("fx", "dlg");  // the pool exists, but does not hold `loose`
        auto& loose = GameObject::Create("loose");
        PoolUtility::Despawn(c.pool, &loose.transform(), c.dontTriggerNoSpawned);
        EXPECT_EQ(loose.activeSelf(), c.activeAfter);
    }
    // There is nothing to assert: a null transform only has to return without crashing.
    PoolUtility::Despawn("fx", nullptr);
}

TEST_F(Pools, AnInstanceDestroyedByOthersDropsOutOfItsPool) {
    GameObject* a = spawn("fx", "dlg");
    PoolUtility::Despawn("fx", &a->transform());
    // The instance dies while it waits in the free list. The frame lets the destruction finish
    // before the pool is asked again.
    eng::Destroy(*a);
    frames(1);
    GameObject* b = spawn("fx", "dlg");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeSelf());
    // The dead entry is neither handed out nor counted: only `b` is known to the pool, and it is
    // out.
    EXPECT_EQ(PoolUtility::Find("fx")->freeCount(), 0u);
    EXPECT_EQ(PoolUtility::Find("fx")->spawnedCount(), 1u);
}

// spark.json: back to the pool "fx" one game second after it is spawned, or when disabled.
TEST_F(Pools, ATimedDespawnReturnsItsObjectOnceAndIsReArmedByTheNextSpawn) {
    GameObject* spark = spawn("fx", "spark");
    // Nine frames of 0.1 s make 0.9 s, just short of the second; two more make 1.1 s. Staying off
    // exactly 1.0 keeps rounding out of the result.
    frames(9);
    EXPECT_TRUE(spark->activeSelf());
    frames(2);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", *spark));

    EXPECT_EQ(spawn("fx", "spark"), spark);
    frames(5);
    EXPECT_TRUE(spark->activeSelf()) << "the timer starts again";
    spark->SetActive(false);  // switched off by something else
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", *spark));
    EXPECT_EQ(PoolUtility::Find("fx")->freeCount(), 1u);
    // This brings the time since the second spawn to 1.5 s, past the point where the timer would
    // have fired. A second return would leave a spare entry, and the free count below would not be
    // 0.
    frames(10);
    EXPECT_EQ(spawn("fx", "spark"), spark);
    EXPECT_EQ(PoolUtility::Find("fx")->freeCount(), 0u) << "given back exactly once";
}

TEST_F(Pools, AnInstanceSwitchedOffWithItsParentGoesBackAndStaysOff) {
    auto& parent = GameObject::Create("parent");
    eng::Transform* spark = PoolUtility::Spawn("fx", load("spark"), &parent.transform());
    ASSERT_NE(spark, nullptr);
    // The instance itself is not switched off here; losing its active parent is enough to send it
    // back.
    parent.SetActive(false);
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", spark->gameObject()));
    parent.SetActive(true);
    EXPECT_FALSE(spark->gameObject().activeInHierarchy())
        << "a pooled instance does not wake with its parent";
    EXPECT_EQ(PoolUtility::Spawn("fx", load("spark")), spark);
}

TEST_F(Pools, ATimedDespawnOnGameTimeWaitsWhilePausedAndOneOnRealTimeDoesNot) {
    GameObject* game = spawn("fx", "spark");
    auto& realtime = GameObject::Create("real");
    auto& timer = realtime.AddComponent<game::VelaSimpleDespawn>();
    timer.isRealTime = true;
    timer.destroyTime = 0.5f;
    realtime.SetActive(false);
    realtime.SetActive(true);  // armed with the new settings
    // Twenty frames pass 2 s of real time but no game time, which is beyond both the spark's 1 s
    // and the 0.5 s set above. Only the real-time timer may run out.
    engine.time().setTimeScale(0);
    frames(20);
    EXPECT_TRUE(game->activeSelf());
    EXPECT_FALSE(realtime.activeSelf()) << "no pool holds it: only deactivated";
    engine.time().setTimeScale(1);
}

TEST_F(Pools, SelfDestroyWithIgnoreTimeScaleRemovesItsObjectWhilePaused) {
    auto& o = GameObject::Create("flash");
    auto& d = o.AddComponent<game::VelaSimpleDestroy>();
    d.ignoreTimeScale = true;
    // Two frames reach 0.2 s, so the object is still there; three more reach 0.5 s and it must be
    // gone.
    d.destroyTime = 0.25f;
    o.SetActive(false);
    o.SetActive(true);
    engine.time().setTimeScale(0);
    frames(2);
    EXPECT_NE(GameObject::Find("flash"), nullptr);
    frames(3);
    EXPECT_EQ(GameObject::Find("flash"), nullptr);
    engine.time().setTimeScale(1);
}

TEST_F(Pools, ADelayedDespawnWaitsItsDelayAndKeepsTheLastNameAndTime) {
    GameObject* a = spawn("fx", "dlg");
    auto& delayed = a->AddComponent<game::VelaDelayedDespawn>();
    // The component added above carries the wait. At 0.2 s the object is still active, at 0.4 s it
    // has gone back.
    PoolUtility::DelayedDespawn("fx", &a->transform(), 0.3f);
    frames(2);
    EXPECT_TRUE(a->activeSelf());
    frames(2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", *a));
    EXPECT_EQ(delayed.poolName, "fx");
    EXPECT_FLOAT_EQ(delayed.delayTime, 0.3f);

    delayed.Quit("", -1);  // inactive: ignored
    EXPECT_FALSE(delayed.quitPending());
    EXPECT_EQ(spawn("fx", "dlg"), a);
    // The negative delay falls back on the stored 0.3 s, so four frames, 0.4 s, are enough.
    delayed.Quit("", -1);
    frames(4);
    EXPECT_FALSE(a->activeSelf()) << "the stored name and delay serve";

    auto& loose = GameObject::Create("loose");
    // The 5 s are not waited for: no frame runs before the check.
    PoolUtility::DelayedDespawn("fx", &loose.transform(), 5);
    EXPECT_FALSE(loose.activeSelf()) << "without the component: at once";
}

}  // namespace
