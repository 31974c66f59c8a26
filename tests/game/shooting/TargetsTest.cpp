// The targets of each shot: where the provider puts them, how moving ones move and freeze,
// how animals score by body part and walk, and how can piles count what falls.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "FieldFixture.h"
#include "engine/base/Log.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/profile/UserData.h"
#include "game/shooting/CanPile.h"
#include "game/shooting/AnimalGait.h"
#include "game/shooting/TargetAnimalControl.h"
#include "game/shooting/TargetCenter.h"
#include "game/shooting/TargetMover.h"
#include "game/shooting/TargetProvider.h"

namespace {

using game::TargetProvider;
using game::VelaGameMode;

class Targets : public shooting_test::FieldTest {
protected:
    TargetProvider& provider() { return *TargetProvider::Instance(); }
    // Valid only once a provider has placed a target, so call it after a reset and a frame.
    eng::Transform& target() { return *g->currentTarget.get(); }
};

TEST_F(Targets, EachModePutsItsTargetAtItsDistance) {
    struct Case {
        VelaGameMode mode;
        float distance;
    };
    for (Case c : {Case{VelaGameMode::friend_, 50}, Case{VelaGameMode::elite, 30}}) {
        g->gameMode = c.mode;
        EXPECT_FLOAT_EQ(provider().GetTargetDist(), c.distance);
    }
    // Rounds count from 0, so index 4 is the fifth round.
    chooseSingle(0, 4);  // every fifth round knocks down cans
    EXPECT_FLOAT_EQ(provider().GetTargetDist(), 20);
    chooseSingle(0, 0);
    // The expected distance is read from the season's own curve, so retuning the season does not
    // break the test.
    const float seasonCurve = g->currentSingleSeason()->GetOriginal()->distanceCurve.evaluate(0);
    EXPECT_FLOAT_EQ(provider().GetTargetDist(), seasonCurve);
    g->gameMode = VelaGameMode::hunting;
    g->SelectHuntingSeason(0);
    g->SelectHuntingRound(4);
    EXPECT_FLOAT_EQ(provider().GetTargetDist(), 20);
}

TEST_F(Targets, AStandingTargetStandsNearTheAxisAMovingOneOnItAndOnlyTheLatestLives) {
    float widest = 0;
    // Each of twelve resets must keep the target within 2 units of the axis, and the widest offset
    // must pass 0.3. An offset stuck at zero would meet the first condition but not the second.
    for (int shot = 0; shot < 12; ++shot) {
        provider().TargetReset();
        run(0.02f);
        EXPECT_FLOAT_EQ(target().position().z, 30);
        EXPECT_LE(std::fabs(target().position().x), 2);
        widest = std::max(widest, std::fabs(target().position().x));
    }
    EXPECT_GT(widest, 0.3f) << "the offset is drawn anew for every shot";
    // After twelve resets a single tagged target is left, so each reset removes the one before it.
    // The centre must also belong to that last target and not to one already gone.
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("TargetMaster").size(), 1u);
    EXPECT_EQ(game::TargetCenter::GetTargetCenter(),
              &g->currentTarget->Find("Face/Center")->gameObject().transform());

    g->currentShotCount = 4;  // the elite target moves on every fifth shot
    provider().TargetReset();
    run(0.02f);
    EXPECT_EQ(target().gameObject().name(), "MoveTarget(clone)");
    EXPECT_FLOAT_EQ(target().position().x, 0);
}

TEST_F(Targets, AMovingTargetMovesOnceStartedAndFreezesWhenAnArrowIsFired) {
    g->currentShotCount = 4;
    provider().TargetReset();
    run(0.02f);
    auto& mover = *target().gameObject().GetComponent<game::TargetMover>();
    // The factor is a tenth of the distance, so 30 gives 3.
    EXPECT_FLOAT_EQ(mover.horMultiplier, 3) << "taken where the target stands, at 30";
    const glm::vec3 posed = mover.moveAnchor->localPosition();
    run(0.5f);
    EXPECT_EQ(mover.moveAnchor->localPosition(), posed) << "still until the shot begins";

    data->ResetShotEnvData();  // starts the mover by name
    run(1);
    const glm::vec3 moving = mover.moveAnchor->localPosition();
    EXPECT_GT(glm::distance(moving, posed), 0.01f);
    g->OnArrowFire.doAction();
    // Taken straight after the callback with no frame between, so even one more step of movement
    // would show in the exact comparison below.
    const glm::vec3 frozen = mover.moveAnchor->localPosition();
    run(1);
    EXPECT_EQ(mover.moveAnchor->localPosition(), frozen);
}

TEST(TargetMoverScale, MovementAndMountWidenWithDistanceBetweenOneAndTen) {
    // The distance is divided by 10 and kept between 1 and 10: 5 would give 0.5 and is raised to
    // 1, 60 gives 6, and 150 would give 15 and is cut to 10.
    const std::pair<float, float> cases[] = {{5, 1}, {10, 1}, {60, 6}, {150, 10}};
    for (auto [z, factor] : cases)
        EXPECT_FLOAT_EQ(game::TargetMover::DistanceFactor(z), factor) << z;
}

TEST_F(Targets, CanPilesAreChosenByRoundAndShotSoTheSameShotGetsTheSamePile) {
    std::set<int> seen;
    // Thirty seeds over three piles have to produce exactly the indices 0, 1 and 2. That shows
    // both that no index falls outside the list and that no pile is left out.
    for (int seed = 0; seed < 30; ++seed) {
        const int pile = TargetProvider::PileIndex(seed, 3);
        EXPECT_EQ(TargetProvider::PileIndex(seed, 3), pile);
        seen.insert(pile);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // With no piles to choose from the index is -1, so a caller must check it before using it on a
    // list.
    EXPECT_EQ(TargetProvider::PileIndex(5, 0), -1);

    chooseSingle(0, 4);
    provider().BonusPilesReset();
    run(0.02f);
    EXPECT_EQ(target().gameObject().name(), "CanPile(clone)");
    // A pile stands exactly on the axis at the 20 units of a can round, without the random
    // sideways offset of a standing target.
    EXPECT_EQ(target().localPosition(), glm::vec3(0, 0, 20));
}

TEST_F(Targets, AKnockedPileCountsEachFallenCanOnceAndReportsWhenItSettles) {
    chooseSingle(0, 4);
    provider().BonusPilesReset();
    // The cans get time to settle under physics first. Any small movement in that time must not
    // count as a knocked can.
    run(1.5f);
    auto& pile = *target().gameObject().GetComponent<game::DetectStable>();
    ASSERT_EQ(pile.canObj.size(), 6u);
    EXPECT_EQ(g->BreakPilesNum(), 0) << "a pile left alone stands";

    int hits = 0;
    g->OnArrowHitTarget.OnAction(game::VelaCallback<>::closure([&hits] { ++hits; }));
    // Start and aim are both 0.2 above the pile's origin, so the arrow flies level down the axis
    // into the cans.
    game::ArrowMove& arrow = shoot({0, 0.2f, 0}, target().position() + glm::vec3(0, 0.2f, 0));
    run(3);
    // The fallen cans are counted from their own flags and compared with the match's count. A can
    // counted twice would make the match's number the larger one.
    int fallen = 0;
    for (const auto& can : pile.canObj)
        fallen += can->isDeadPiles ? 1 : 0;
    EXPECT_GE(fallen, 2);
    EXPECT_EQ(g->BreakPilesNum(), fallen);
    EXPECT_GE(hits, 1);
    EXPECT_FALSE(arrow.rigid->isKinematic()) << "an arrow knocks on through a pile";
    EXPECT_EQ(state(), "next") << "reported once, however many cans it met";

    run(3);
    EXPECT_EQ(g->BreakPilesNum(), fallen) << "fallen cans are not counted again as they roll";
    // The pile reports that it has settled only after detection is started, which is why the state
    // was still "next" above. Freezing then makes every can kinematic, so physics no longer moves
    // it.
    pile.StartDetect();
    run(3);
    EXPECT_EQ(state(), "pileSettled");
    pile.FreezeAllCan();
    for (const auto& can : pile.canObj)
        EXPECT_TRUE(can->gameObject().GetComponent<eng::Rigidbody>()->isKinematic());
}

TEST_F(Targets, AnimalProvidersTakeTheNextAnimalForEachShotAndFriendGamesOnlyWhenAsked) {
    auto& animals = eng::GameObject::Create("Animals").AddComponent<game::TargetAnimalProvider>();
    animals.targetAnimalTemplates = {"templates/shooting/deer.json", "templates/shooting/target.json"};
    // The shot number wraps round the list of two: shot 0 takes the deer, 1 the target, and 2 the
    // deer again.
    for (int shot : {0, 1, 2}) {
        g->currentShotCount = shot;
        EXPECT_EQ(animals.GetTargetTemplate()->name(), shot % 2 ? "Target" : "Deer") << shot;
    }
    EXPECT_EQ(animals.GetMoveTargetTemplate(), nullptr) << "no moving animals listed";

    auto& friends = eng::GameObject::Create("Friends").AddComponent<game::TargetFriendProvider>();
    friends.targetTemplate = "templates/shooting/target.json";
    friends.targetAnimalTemplates = {"templates/shooting/deer.json"};
    EXPECT_EQ(friends.GetTargetTemplate()->name(), "Target");
    // The type is changed on the same provider, which must therefore read it at each request and
    // not keep an earlier choice.
    data->userData()->friendGameData.targetType = 1;
    EXPECT_EQ(friends.GetTargetTemplate()->name(), "Deer");
}

// The field holds a provider of each kind, and the one of the mode the match is in places the
// targets, whichever scene held the provider before.
TEST_F(Targets, TheMatchsModeChoosesItsProviderAnimalsForHuntingAndForFriendGamesThatAskForThem) {
    struct Case {
        VelaGameMode mode;
        int targetType;
        const char* placed;
    };
    // The single game with type 1 shows that the friend setting counts only in friend games.
    // Hunting comes back in the last row to show that the animals' provider takes over again after
    // the others.
    const Case cases[] = {
        {VelaGameMode::hunting, 0, "Stag(clone)"},   {VelaGameMode::friend_, 1, "Stag(clone)"},
        {VelaGameMode::friend_, 0, "Target(clone)"}, {VelaGameMode::single, 1, "Target(clone)"},
        {VelaGameMode::hunting, 0, "Stag(clone)"},
    };
    g->SelectHuntingSeason(0);
    g->SelectHuntingRound(0);
    for (const Case& c : cases) {
        g->gameMode = c.mode;
        data->userData()->friendGameData.targetType = c.targetType;
        // Mode and target type are set before the load, so they are in place when the scene's
        // providers come up.
        engine.scenes().LoadScene("Field");
        run(0.02f);
        g->currentShotCount = 0;
        provider().TargetReset();
        run(0.02f);
        EXPECT_EQ(target().gameObject().name(), c.placed) << static_cast<int>(c.mode) << " " << c.targetType;
        // The name alone would not show that the target can be scored by body part, so the control
        // is looked for as well.
        const bool animal = target().gameObject().GetComponentInChildren<game::TargetAnimalControl>() != nullptr;
        EXPECT_EQ(animal, std::string(c.placed) != "Target(clone)") << static_cast<int>(c.mode);
    }
    g->currentShotCount = 1;  // hunting again: the next shot meets the next animal
    provider().TargetReset();
    run(0.02f);
    EXPECT_EQ(target().gameObject().name(), "Boar(clone)");
}

TEST(TargetPosition, ATargetThatPlacesItselfStandsBySeasonAndRound) {
    game::TargetPosition p;
    // With false as the first argument, the distance is a start for the season plus a step for
    // each round: 18 + 0.4 * 5 = 20 in season 0 and 100 + 0.4 * 3 = 101.2 in season 1. Season 3
    // grows by 1 a round, so round 2 gives 362, and season 7 gives the same.
    EXPECT_FLOAT_EQ(p.DistanceFor(true, 0, 2), 36);
    EXPECT_FLOAT_EQ(p.DistanceFor(false, 0, 5), 18 + 0.4f * 5);
    EXPECT_FLOAT_EQ(p.DistanceFor(false, 1, 3), 100 + 0.4f * 3);
    EXPECT_FLOAT_EQ(p.DistanceFor(false, 3, 2), 360 + 2);
    EXPECT_FLOAT_EQ(p.DistanceFor(false, 7, 2), 362) << "seasons past the table keep its last entry";
}

struct PartShot {
    const char* where;
    float x, y;
    int score;
};

TEST_F(Targets, AnAnimalScoresTheHighestPriorityPartAlongItsHeading) {
    g->gameMode = VelaGameMode::hunting;
    g->SelectHuntingSeason(0);
    g->SelectHuntingRound(0);
    eng::GameObject& deer = make("deer", {0, 0, 30});
    run(0.04f);
    auto& animal = *deer.GetComponentInChildren<game::TargetAnimalControl>();
    EXPECT_NEAR(animal.groundAttachObj->position().y, -1.49f, 1e-3f) << "the feet stand on the ground";

    // Zones overlap when seen from the front, and priority decides, not depth: the heart point
    // lies behind the body zone, yet gives 14 and not 8. A point on the animal's body outside
    // every zone still gives 5, while a point off the animal gives 0.
    const PartShot shots[] = {
        {"heart, behind the body zone", 0.35f, -0.05f, 14},
        {"head", 0.8f, 0.55f, 10},
        {"rump, body zone only", -0.5f, 0.2f, 8},
        {"leg, a body without a part", -0.5f, -0.75f, 5},
    };
    for (const PartShot& s : shots) {
        EXPECT_EQ(animal.GetScore({s.x, s.y}), s.score) << s.where;
    }
    EXPECT_EQ(animal.GetScore({3, 0}), 0) << "beside the animal";

    // Cleared first, so the 14 can only come from the arrow. This shot goes through flight and
    // collision, where the table above asked the control directly.
    g->currentHitScore = 0;
    shoot({0.35f, -0.05f, 0}, {0.35f, -0.05f, 30});
    run(1);
    EXPECT_EQ(g->currentHitScore, 14) << "the arrow's own hit";
}

// Each hunting animal side-on at 30: its centre marker sits on the vitals, and a hit on its head,
// on the low flank behind the vitals and on a leg scores that part (the boar carries its head as
// low as its chest and has no head zone); beside it, or above its back, nothing.
TEST_F(Targets, EveryHuntingAnimalScoresItsVitalsHeadBodyAndLegsWhereTheyAreStruck) {
    struct Case {
        const char* name;
        int vitals, head, body, legs;  // head -1: not scored apart
    };
    const Case cases[] = {
        {"stag", 14, 10, 8, 3},        {"boar", 14, -1, 9, 2},          {"bear", 15, 12, 10, 4},
        {"walkingDoe", 14, 10, 8, 3}, {"trottingFox", 16, 12, 10, 4}, {"trottingWolf", 15, 11, 9, 3},
    };
    // Searches the whole tree under the animal and throws when the name is missing, so a renamed
    // part fails the test with its name instead of a null dereference.
    auto piece = [](eng::GameObject& animal, const char* name) -> eng::Transform& {
        for (eng::Transform* t : animal.GetComponentsInChildren<eng::Transform>())
            if (t->gameObject().name() == name) return *t;
        throw std::logic_error(std::string("no ") + name);
    };
    // Scoring works in the plane facing the shooter, so the depth is dropped.
    auto at = [&](eng::GameObject& animal, const char* name) { return glm::vec2(piece(animal, name).position()); };
    for (const Case& c : cases) {
        eng::GameObject& animal = make(std::string("animals/") + c.name, {0, 0, 30});
        // A walker mid-walk, not caught in a turn at its random starting phase.
        if (auto* walker = animal.GetComponent<game::TargetMover>()) walker->UpdateTargetPos(0);
        run(0.04f);
        auto& control = *animal.GetComponentInChildren<game::TargetAnimalControl>();
        const glm::vec2 centre(game::TargetCenter::GetTargetCenter()->position());
        EXPECT_EQ(control.GetScore(centre), c.vitals) << c.name;
        if (c.head >= 0) {
            EXPECT_EQ(control.GetScore(at(animal, "Head")), c.head) << c.name;
        }
        // The torso's hind end, just above its underside.
        const eng::Transform& torso = piece(animal, "Torso");
        const glm::vec3 size = torso.gameObject().GetComponent<eng::BoxCollider>()->size();
        // Half the size reaches the torso's edge, so 0.4 of it stays just inside. On a torso 1
        // unit long the point is 0.4 behind the middle and 0.1 from the hind end. The animals face
        // +x, so the hind end is on the negative side.
        const glm::vec2 flank = glm::vec2(torso.position()) + glm::vec2(-0.4f * size.x, -0.4f * size.y);
        EXPECT_EQ(control.GetScore(flank), c.body) << c.name;
        EXPECT_EQ(control.GetScore(at(animal, "ForeNearLeg")), c.legs) << c.name;
        EXPECT_EQ(control.GetScore(centre + glm::vec2(3, 0)), 0) << c.name << ": beside it";
        EXPECT_EQ(control.GetScore(centre + glm::vec2(0, 3)), 0) << c.name << ": above it";
        eng::Destroy(&animal);
        // All animals stand at the same spot. The frame after the destroy clears this one away
        // before the next is made, so that the centre looked up belongs to the new animal.
        run(0.02f);
    }
}

// Each moving animal walks on the lane: its legs and body change pose while the mover runs, hold
// the pose the release caught them in, and stand upright while the mover stands; a swung leg's
// collider is where the leg is drawn and scores as a leg.
TEST_F(Targets, AMovingAnimalsLegsSwingWhileItWalksHoldAtTheReleaseAndRestWhileItStands) {
    g->gameMode = VelaGameMode::hunting;
    g->SelectHuntingSeason(0);
    g->SelectHuntingRound(0);
    // `legs` is the score of a leg hit. The two times are points in the mover's pattern, one in
    // the middle of a walk and one where it stands still.
    struct Case {
        const char* name;
        int legs;
        float walking, standing;  // times of the pattern
    };
    for (Case c : {Case{"walkingDoe", 3, 1, 4.1f}, Case{"trottingFox", 4, 0.5f, 2.05f},
                   Case{"trottingWolf", 3, 0.6f, 2.55f}}) {
        eng::GameObject& animal = make(std::string("animals/") + c.name, {0, 0, 30});
        auto& mover = *animal.GetComponent<game::TargetMover>();
        auto& gait = *animal.GetComponentInChildren<game::AnimalGait>();
        ASSERT_EQ(gait.legs.size(), 4u) << c.name;
        // The body comes first and the four legs follow in the gait's order, so the same index
        // means the same part in every pose taken below.
        std::vector<eng::Transform*> parts{gait.body.get()};
        for (auto& leg : gait.legs) parts.push_back(leg.get());
        struct Pose {
            glm::vec3 at;
            glm::quat turn;
            // Compares every number exactly, so a held pose means no movement at all and not
            // merely a small one.
            bool operator==(const Pose&) const = default;
        };
        auto pose = [&] {
            std::vector<Pose> all;
            for (eng::Transform* t : parts) all.push_back({t->localPosition(), t->localRotation()});
            return all;
        };
        run(0.04f);
        // The upright pose, taken before the mover starts, is what the animal must return to at
        // the end.
        const auto rest = pose();

        // The pattern runs at the clock multiplied by the speed, so a pattern time is divided by
        // it: with a multiplier of 2, pattern time 1 is reached at clock 0.5. The animal is placed
        // for that time before the mover starts.
        mover.currentTime = c.walking / mover.speedMultiplier;  // a quarter into the first walk
        mover.UpdateTargetPos(mover.currentTime);
        mover.StartMove();
        run(0.4f);
        const auto walking = pose();
        EXPECT_NE(walking, rest) << c.name;
        run(0.3f);
        // A second difference is needed, because legs that moved once into a new pose and stayed
        // there would already pass the check against the rest pose.
        EXPECT_NE(pose(), walking) << c.name << ": the legs go on stepping";
        // The weight blends the swing in, from 0 at rest to 1 in full stride, and must be almost
        // complete after these 0.7 s.
        EXPECT_GT(gait.weight, 0.99f) << c.name;

        g->OnArrowFire.doAction();
        // Taken in the same frame as the release, so the legs may not finish even the step they
        // were in.
        const auto released = pose();
        run(0.5f);
        EXPECT_EQ(pose(), released) << c.name << ": held from the release on";

        // The fore near leg swung away from where it stands, and an arrow there meets it.
        eng::Transform& leg = *gait.legs[0]->Find("ForeNearLeg");
        const glm::vec3 centre = leg.position();
        // The ray starts 5 units in front of the drawn leg, runs along the lane for 10, and sees
        // only the body layer. Meeting this very leg shows that its collider has followed the
        // swing.
        auto body = eng::PhysicsWorld::current().Raycast(centre - glm::vec3(0, 0, 5), {0, 0, 1}, 10,
                                                         eng::LayerMask::GetMask({"TargetBody"}));
        ASSERT_TRUE(body.has_value()) << c.name;
        EXPECT_EQ(body->gameObject, &leg.gameObject()) << c.name;
        auto& control = *animal.GetComponentInChildren<game::TargetAnimalControl>();
        EXPECT_EQ(control.GetScore(glm::vec2(centre)), c.legs) << c.name;

        // The end of the walk: the mover stands, and the legs come upright.
        mover.currentTime = c.standing / mover.speedMultiplier;
        // The release froze the mover, so it has to be started again. At this time the pattern
        // stands still, and 0.6 s is enough for the swing to fade out.
        mover.StartMove();
        run(0.6f);
        const auto standing = pose();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_LT(glm::distance(standing[i].at, rest[i].at), 1e-4f) << c.name << " " << i;
            // A quaternion and its negative are the same rotation, so the sign of the dot product
            // is ignored. A value above 1 - 1e-6 means the part is within about 0.16 degrees of
            // upright.
            EXPECT_GT(std::fabs(glm::dot(standing[i].turn, rest[i].turn)), 1 - 1e-6f) << c.name << " " << i;
        }
        eng::Destroy(&animal);
        run(0.02f);
    }
}

TEST_F(Targets, AGaitWithoutAPhaseForEveryLegSaysSoAndLeavesTheLegsStanding) {
    g->gameMode = VelaGameMode::hunting;
    g->SelectHuntingSeason(0);
    g->SelectHuntingRound(0);
    std::vector<std::string> logged;
    // The sink holds a reference to the local list, so the previous one must be put back before
    // the test ends.
    auto previous = eng::log::setSink([&](eng::log::Level, std::string_view text) { logged.emplace_back(text); });
    eng::GameObject& animal = make("animals/trottingFox", {0, 0, 30});
    auto& gait = *animal.GetComponentInChildren<game::AnimalGait>();
    // Removed before any frame has run, so the gait meets four legs and three phases from its
    // first update.
    gait.legPhases.pop_back();
    auto& mover = *animal.GetComponent<game::TargetMover>();
    mover.currentTime = 0.5f / mover.speedMultiplier;
    mover.StartMove();
    const glm::quat upright = gait.legs[0]->localRotation();
    run(0.5f);
    // Restored ahead of the checks, so nothing logged from here on reaches the list.
    eng::log::setSink(previous);
    EXPECT_EQ(gait.legs[0]->localRotation(), upright);
    EXPECT_EQ(gait.weight, 0);
    const bool said = std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        // Only this part of the message is looked for, so the wording around the two counts may
        // change.
        return line.find("4 legs but 3 phases") != std::string::npos;
    });
    EXPECT_TRUE(said);
}

}  // namespace
