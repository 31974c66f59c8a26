// Pooled particles that fade their emitters before going back, and the timed scatter of real
// field templates inside a box area.

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "ResourcesTestSupport.h"
#include "engine/base/Rng.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"
#include "game/resources/SpawnInterval.h"
#include "game/resources/VelaDelayedDespawn.h"
#include "game/resources/VelaSimpleDespawn.h"

namespace {

using eng::GameObject;
using game::PoolUtility;

// The refs "emit" and "fade" name the ids of the two children, so the component switches parts of
// its own copy. The tests read the swap through each child's activeSelf.
class ParticleFade : public resources_test::RealDataTest {
protected:
    // A burst whose "emit" part runs while it is out and whose "fade" part plays as it goes.
    std::shared_ptr<const eng::Template> burst = std::make_shared<const eng::Template>(eng::Template::fromJson(
        nlohmann::json::parse(R"({
            "name": "burst",
            "components": [{"type": "VelaParticleDelayedDespawn", "fields": {
                "poolName": "fx", "delayTime": 0.5,
                "startRate": [{"ref": "emit"}],
                "quitRate": [{"ref": "fade", "component": "MeshRenderer"}]}}],
            "children": [
                {"id": "emit", "name": "emit", "components": [{"type": "MeshRenderer"}]},
                {"id": "fade", "name": "fade", "components": [{"type": "MeshRenderer"}]}]
        })"),
        "burst"));

    // Find's result is used unchecked, so the name must be that of an existing child.
    GameObject& part(GameObject& obj, const char* name) { return obj.transform().Find(name)->gameObject(); }
};

TEST_F(ParticleFade, TheEmittersSwapOnQuitAndTheBurstGoesBackAfterItsDelay) {
    GameObject& fx = PoolUtility::Spawn("fx", burst)->gameObject();
    EXPECT_TRUE(part(fx, "emit").activeSelf());
    EXPECT_FALSE(part(fx, "fade").activeSelf());

    // Both parts are checked with no frame in between, so the swap has to happen inside this call
    // and not at a later update.
    PoolUtility::DelayedDespawn("", &fx.transform(), -1);  // the stored pool and delay serve
    EXPECT_FALSE(part(fx, "emit").activeSelf());
    EXPECT_TRUE(part(fx, "fade").activeSelf());
    // A frame here is 0.1 s: four make 0.4 s, just short of the delay, and the two after them
    // reach 0.6 s, which leaves a frame to spare for rounding.
    frames(4);
    EXPECT_TRUE(PoolUtility::IsSpawned("fx", fx)) << "0.4 of 0.5 seconds";
    frames(2);
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", fx));
    EXPECT_FALSE(fx.activeSelf());

    // The quit left "emit" off and "fade" on in this same object, so the reuse has to turn both
    // back. A new instance would pass the two checks below without proving that.
    EXPECT_EQ(&PoolUtility::Spawn("fx", burst)->gameObject(), &fx) << "reused";
    EXPECT_TRUE(part(fx, "emit").activeSelf()) << "enabled again: emitting again";
    EXPECT_FALSE(part(fx, "fade").activeSelf());

    // Only a negative time falls back on the stored delay. 0 counts as a given time, so one frame
    // is enough where the stored 0.5 s would need five.
    fx.GetComponent<game::VelaParticleDelayedDespawn>()->DelayedQuit("fx", 0);
    frames(1);
    EXPECT_FALSE(PoolUtility::IsSpawned("fx", fx)) << "a time of 0 replaces the stored delay";
}

class ScatterBase : public resources_test::RealDataTest {
protected:
    // The fixed seed makes the shared random draws repeat from run to run. Without it six copies
    // could by chance all come from one template, and the check that both appear would fail now
    // and then.
    ScatterBase() {
        eng::Rng::seedShared(7);
        area.transform().setPosition({10, 0, 5});
        // The quarter turn lays the box's 4 along world z and its 2 along world x. Copies may
        // therefore lie at x 9 to 11 and z 3 to 7, a range that a scatter ignoring the rotation
        // would leave.
        area.transform().setEulerAngles({0, 90, 0});
        auto& box = area.AddComponent<eng::BoxCollider>();
        box.setSize({4, 0, 2});
        box.setIsTrigger(true);
    }
    // Set up while switched off, then switched on (unless it was off before).
    game::SpawnInterval& spawner(GameObject& obj) {
        // Remembering the state lets a caller pass an object that is off and change the fields
        // further before the first enable.
        const bool on = obj.activeSelf();
        // Enabling starts the schedule, so the fields have to be filled before the object comes
        // on.
        obj.SetActive(false);
        auto& s = obj.AddComponent<game::SpawnInterval>();
        s.numOfItem = 3;
        s.repeatCount = 2;
        s.startDelay = 0.3f;
        s.intervalOfSpawn = 0.2f;
        s.repeatInterval = 0.5f;
        s.spawnArea = area.GetComponent<eng::BoxCollider>();
        s.spawnEntity = {"templates/shooting/hitPtc.json", "templates/shooting/hitPtc2.json"};
        s.spawnPoolName = "decor";
        obj.SetActive(on);
        return s;
    }
    // Copies out and copies free are added up, so one that goes back does not lower the number.
    // Only a new instance raises it, since a free copy that is spawned again just moves from one
    // count to the other. A pool nobody has used yet counts as 0.
    std::size_t spawned() const {
        auto* pool = PoolUtility::Find("decor");
        return pool ? pool->spawnedCount() + pool->freeCount() : 0;
    }
    // Runs frames of 0.05 s and notes the game time of each new spawn, and each new copy
    // where it appeared (they switch themselves off after half a second).
    std::vector<double> spawnTimes(int frameCount) {
        std::vector<double> times;
        std::size_t seen = spawned();
        for (int i = 0; i < frameCount; ++i) {
            engine.tick(0.05f);
            // Two spawns within one frame each get an entry, both with that frame's time.
            for (; seen < spawned(); ++seen)
                times.push_back(engine.time().time());
            // The scene is searched after every tick because a copy is out only briefly. emplace
            // keeps the first position noted for an object, so later frames do not overwrite it.
            for (auto* copy : eng::FindObjectsOfType<game::VelaSimpleDespawn>())
                copies.emplace(&copy->gameObject(), copy->transform().position());
        }
        return times;
    }
    // Filled by spawnTimes and not cleared between its calls. The keys are bare pointers, so
    // reading them later relies on the copies being switched off and not destroyed.
    std::map<GameObject*, glm::vec3> copies;
    GameObject& area = GameObject::Create("SpawnArea");
};

class Scatter : public ScatterBase {
protected:
    Scatter() { frames(6); }  // past the first half second of the run
};

// Leaves out the frames that Scatter runs first, so a test can still enable a spawner within the
// first half second.
class EarlyScatter : public ScatterBase {};

TEST_F(Scatter, TwoGroupsOfThreeWithTheirPausesAndNoneAfterTheLast) {
    GameObject& holder = GameObject::Create("Birds");
    const double enabled = engine.time().time();
    spawner(holder);
    // 80 frames are 4 s. The last spawn is due about 1.85 s after enabling (0.35 and then gaps of
    // 1.5 in all), so some 2 s remain in which a seventh would show.
    std::vector<double> times = spawnTimes(80);
    ASSERT_EQ(times.size(), 6u);
    // A spawn is noticed only at the end of a frame, so a time may be off by one frame. The tiny
    // extra allows for rounding.
    const double frame = 0.05 + 1e-6;
    EXPECT_NEAR(times[0] - enabled, 0.05 + 0.3, frame) << "a frame, then the start delay";
    // The interval also runs after the third item of a group, so the pause between the groups is
    // 0.2 + 0.5 = 0.7 s and not 0.5 s alone.
    const double gaps[] = {0.2, 0.2, 0.2 + 0.5, 0.2, 0.2};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(times[i + 1] - times[i], gaps[i], frame) << "gap " << i;

    int hit = 0, hit2 = 0;
    ASSERT_EQ(copies.size(), 6u);
    for (const auto& [obj, at] : copies) {
        (obj->name() == "hitPtc(clone)" ? hit : hit2)++;
        EXPECT_EQ(obj->transform().parent(), nullptr);
        // The box is 4 along its x and 2 along its z, turned a quarter about y.
        EXPECT_NEAR(at.x, 10, 1 + 1e-4);
        EXPECT_NEAR(at.z, 5, 2 + 1e-4);
        EXPECT_NEAR(at.y, 0, 1e-4);
    }
    EXPECT_GT(hit, 0);
    EXPECT_GT(hit2, 0);
}

TEST_F(Scatter, DisablingStopsTheScheduleAndEnablingStartsItOver) {
    GameObject& holder = GameObject::Create("Birds");
    spawner(holder);
    // Spawns are due at about 0.35, 0.55 and 0.75 s, so 0.6 s falls between the second and the
    // third.
    EXPECT_EQ(spawnTimes(12).size(), 2u);  // 0.6 s: after the delay, two of the first group
    holder.SetActive(false);
    EXPECT_TRUE(spawnTimes(60).empty());
    holder.SetActive(true);
    // A schedule that resumed would give only the four copies still missing.
    EXPECT_EQ(spawnTimes(80).size(), 6u) << "the whole schedule again";
}

TEST_F(EarlyScatter, OneEnabledInTheFirstHalfSecondWaitsForTheNextEnable) {
    frames(4);  // 0.4 s into the run
    GameObject& early = GameObject::Create("Early");
    spawner(early);
    // These 3 s run well past the half second, so an early enable is dropped, not put off.
    EXPECT_TRUE(spawnTimes(60).empty());
    early.SetActive(false);
    early.SetActive(true);
    EXPECT_EQ(spawnTimes(80).size(), 6u);
}

TEST_F(Scatter, NothingToSpawnIsALoggedErrorAndUnreadableTemplatesAreLeftOut) {
    log.lines.clear();
    GameObject& holder = GameObject::Create("Birds");
    // Being off here makes spawner() leave it off, so the list below is in place before the first
    // enable.
    holder.SetActive(false);
    auto& s = spawner(holder);
    s.spawnEntity = {"templates/shooting/none.json", "templates/shooting/hitPtc2.json"};
    holder.SetActive(true);
    // Still the full six: the unreadable entry takes no turn of its own, and each pick falls on
    // the template that is left.
    ASSERT_EQ(spawnTimes(80).size(), 6u);
    holder.SetActive(false);
    // Replaced while off, because the list counts from the next enable. With no usable entry left,
    // the schedule yields nothing and the error names the object.
    s.spawnEntity = {"templates/shooting/none.json"};
    holder.SetActive(true);
    EXPECT_TRUE(spawnTimes(80).empty());
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("Birds: SpawnInterval has no template to spawn") != std::string::npos;
    }));
}

}  // namespace
