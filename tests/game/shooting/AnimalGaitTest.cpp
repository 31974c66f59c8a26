// How the moving animals step: which feet are on the ground through the cycle, where the body
// dips, and that a planted foot holds its place on the lane while the animal crosses it.

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "FieldFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/shooting/AnimalGait.h"
#include "game/shooting/TargetMover.h"

namespace {

using game::AnimalGait;

// The hoofs are 0.08 high: the sole is 0.04 below a hoof's centre.
constexpr float kHalfHoof = 0.04f;

class Gait : public shooting_test::FieldTest {
protected:
    Gait() {
        g->gameMode = game::VelaGameMode::hunting;
        g->SelectHuntingSeason(0);
        g->SelectHuntingRound(0);
    }
    AnimalGait& gaitOf(eng::GameObject& animal) {
        auto* gait = animal.GetComponentInChildren<AnimalGait>();
        if (!gait || gait->legs.size() != 4) throw std::logic_error(animal.name() + " has no four-legged gait");
        return *gait;
    }
};

// The bottom of the hoof a hip or shoulder pivot carries, in the world.
glm::vec3 sole(const eng::Transform& hip) {
    for (std::size_t i = 0; i < hip.childCount(); ++i) {
        const eng::Transform& child = hip.GetChild(i);
        if (child.gameObject().name().ends_with("Hoof")) return child.TransformPoint({0, -kHalfHoof, 0});
    }
    throw std::logic_error("no hoof under " + hip.gameObject().name());
}

// Every sole, in the frame of the animal's side view (x ahead, y up from the ground).
std::vector<glm::vec3> soles(const AnimalGait& gait) {
    std::vector<glm::vec3> all;
    for (const auto& leg : gait.legs) all.push_back(gait.transform().InverseTransformPoint(sole(*leg)));
    return all;
}

// Through the cycle each foot is either planted, sweeping back on the ground at an even pace, or
// swinging forward above it: three feet on the ground and one swinging, each in turn hind then
// fore of one side and then the other, in the walk; diagonal pairs in the trot.
TEST_F(Gait, EachFootIsPlantedAndSweepsBackOrSwingsForwardLiftedInItsTurn) {
    struct Row {
        float phase;
        const char* feet;  // fore near, fore far, hind near, hind far: g planted, s swinging
    };
    struct Animal {
        const char* name;
        std::vector<Row> rows;
    };
    const Animal animals[] = {
        {"walkingDoe",
         {{0.125f, "sggg"}, {0.2f, "sggg"}, {0.375f, "gggs"}, {0.625f, "gsgg"}, {0.875f, "ggsg"}, {0.97f, "ggsg"}}},
        {"trottingFox", {{0.1f, "gssg"}, {0.25f, "gssg"}, {0.75f, "sggs"}, {0.9f, "sggs"}}},
        {"trottingWolf", {{0.25f, "gssg"}, {0.6f, "sggs"}}},
    };
    constexpr float kStep = 1e-3f;
    for (const Animal& a : animals) {
        eng::GameObject& animal = make(std::string("animals/") + a.name, {0, 0, 30});
        run(0.04f);
        AnimalGait& gait = gaitOf(animal);
        gait.weight = 0;
        gait.Pose();
        const auto rest = soles(gait);
        gait.weight = 1;
        for (const Row& row : a.rows) {
            gait.phase = row.phase;
            gait.Pose();
            const auto now = soles(gait);
            gait.phase = row.phase + kStep;
            gait.Pose();
            const auto next = soles(gait);
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string where = std::string(a.name) + " at " + std::to_string(row.phase) + ", leg " +
                                          std::to_string(i);
                const float moved = next[i].x - now[i].x;
                if (row.feet[i] == 'g') {
                    EXPECT_NEAR(moved, -gait.strideLength() * kStep, 0.02f * gait.strideLength() * kStep) << where;
                    EXPECT_NEAR(now[i].y, rest[i].y, 1e-3f) << where << ": on the ground";
                } else {
                    EXPECT_GT(moved, 0) << where << ": swinging forward";
                    EXPECT_GT(now[i].y - rest[i].y, 0.3f * gait.liftHeight) << where << ": lifted";
                }
            }
        }
        eng::Destroy(&animal);
        run(0.02f);
    }
}

// The body is lowest as each foot comes down and highest between: four small dips a cycle in the
// walk, two in the trot; the walker's head nods down with its body.
TEST_F(Gait, TheBodyDipsAtEveryFootfallAndTheWalkersHeadNodsWithIt) {
    struct Case {
        const char* name;
        std::set<int> lows;  // in hundredths of the cycle
        bool nods;
    };
    const Case cases[] = {
        {"walkingDoe", {0, 25, 50, 75}, true},
        {"trottingFox", {0, 50}, false},
        {"trottingWolf", {0, 50}, false},
    };
    constexpr int kSamples = 200;
    for (const Case& c : cases) {
        eng::GameObject& animal = make(std::string("animals/") + c.name, {0, 0, 30});
        run(0.04f);
        AnimalGait& gait = gaitOf(animal);
        const eng::Transform& side = gait.transform();
        const eng::Transform& head =
            *animal.transform().Find(c.nods ? "Mount/Animal/Side/Body/NeckRoot/Head" : "Mount/Animal/Side/Body/Head");
        gait.weight = 0;
        gait.Pose();
        const float bodyRest = gait.body->localPosition().y;
        gait.weight = 1;
        std::vector<float> body, tip;
        for (int i = 0; i < kSamples; ++i) {
            gait.phase = static_cast<float>(i) / kSamples;
            gait.Pose();
            body.push_back(gait.body->localPosition().y);
            // Ahead of the head's centre, so a nod shows as a fall.
            tip.push_back(side.InverseTransformPoint(head.TransformPoint({0.15f, 0, 0})).y);
        }
        auto lows = [&](const std::vector<float>& y) {
            std::set<int> at;
            for (int i = 0; i < kSamples; ++i) {
                const float before = y[(i + kSamples - 1) % kSamples], after = y[(i + 1) % kSamples];
                if (y[i] < before && y[i] <= after) at.insert(i * 100 / kSamples);
            }
            return at;
        };
        EXPECT_EQ(lows(body), c.lows) << c.name;
        EXPECT_NEAR(*std::min_element(body.begin(), body.end()), bodyRest - gait.bobHeight, 1e-5f) << c.name;
        EXPECT_EQ(lows(tip), c.lows) << c.name << ": the head goes down with the body";
        const float bodyFall = *std::max_element(body.begin(), body.end()) - *std::min_element(body.begin(), body.end());
        const float tipFall = *std::max_element(tip.begin(), tip.end()) - *std::min_element(tip.begin(), tip.end());
        if (c.nods) {
            EXPECT_GT(tipFall, bodyFall * 1.5f) << c.name << ": the head nods";
        } else {
            EXPECT_NEAR(tipFall, bodyFall, 1e-4f) << c.name << ": the head rides with the body";
        }
        eng::Destroy(&animal);
        run(0.02f);
    }
}

// Driven by the mover across the lane, near and far, the feet on the ground keep still in the
// world (the stride matches the ground covered and points the way the animal goes), and every
// foot takes its steps.
TEST_F(Gait, APlantedFootHoldsItsPlaceOnTheLaneWhileTheAnimalCrossesIt) {
    struct Case {
        const char* name;
        float distance;
        float from, to;  // pattern times of a straight stretch of the walk
        int planted;     // feet on the ground at any time
    };
    const Case cases[] = {
        {"walkingDoe", 30, 0.5f, 3.5f, 3},
        {"walkingDoe", 80, 0.5f, 3.5f, 3},
        {"trottingFox", 30, 0.25f, 1.75f, 2},
        {"trottingWolf", 60, 0.3f, 2.2f, 2},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.name) + " at " + std::to_string(static_cast<int>(c.distance));
        eng::GameObject& animal = make(std::string("animals/") + c.name, {0, 0, c.distance});
        auto& mover = *animal.GetComponent<game::TargetMover>();
        AnimalGait& gait = gaitOf(animal);
        ASSERT_GT(mover.speedMultiplier, 0) << name;
        run(0.02f);
        const float ground = sole(*gait.legs[0]).y;  // standing as authored
        mover.currentTime = c.from / mover.speedMultiplier;
        mover.UpdateTargetPos(mover.currentTime);
        mover.StartMove();
        run(0.4f);  // into the full gait
        ASSERT_EQ(gait.weight, 1) << name;
        std::vector<glm::vec3> was;
        for (const auto& leg : gait.legs) was.push_back(sole(*leg));
        glm::vec3 anchorWas = mover.moveAnchor->position();
        std::vector<bool> stepped(4, false), planted(4, false);
        int frames = 0;
        while (mover.currentTime * mover.speedMultiplier < c.to) {
            run(0.02f);
            const float travel = glm::distance(mover.moveAnchor->position(), anchorWas);
            anchorWas = mover.moveAnchor->position();
            int down = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string leg = name + ", leg " + std::to_string(i) + " at pattern time " +
                                        std::to_string(mover.currentTime * mover.speedMultiplier);
                const glm::vec3 now = sole(*gait.legs[i]);
                const float moved = glm::distance(now, was[i]);
                const bool isDown = gait.legStep(i) < gait.stanceShare;
                if (isDown && planted[i]) {
                    // On the ground since the frame before: it has not moved while the body went on.
                    EXPECT_LT(moved, 0.02f * travel) << leg;
                    EXPECT_NEAR(now.y, ground, 1e-3f) << leg << ": on the ground";
                }
                if (moved > travel) stepped[i] = true;
                down += isDown;
                planted[i] = isDown;
                was[i] = now;
            }
            EXPECT_EQ(down, c.planted) << name;
            ++frames;
        }
        EXPECT_GT(frames, 10) << name;
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(stepped[i]) << name << ": leg " << i << " steps";
        eng::Destroy(&animal);
        run(0.02f);
    }
}

// A gait that cannot step (no share of the cycle on the ground or in the air, no leg, a swing
// past the level) says what is wrong and leaves the legs standing, instead of posing them at a
// stride of nothing or of infinity.
TEST_F(Gait, ASettingThatCannotStepSaysSoAndLeavesTheLegsStanding) {
    struct Case {
        const char* what;
        void (*spoil)(AnimalGait&);
        const char* said;
    };
    const Case cases[] = {
        {"all on the ground", [](AnimalGait& g) { g.stanceShare = 1; }, "stance share"},
        {"never on the ground", [](AnimalGait& g) { g.stanceShare = 0; }, "stance share"},
        {"no leg length", [](AnimalGait& g) { g.legLength = 0; }, "length above 0"},
        {"swung level", [](AnimalGait& g) { g.swingAngle = 90; }, "swing between 0 and 90"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> logged;
        auto previous = eng::log::setSink([&](eng::log::Level, std::string_view text) { logged.emplace_back(text); });
        eng::GameObject& animal = make("animals/walkingDoe", {0, 0, 30});
        AnimalGait& gait = gaitOf(animal);
        c.spoil(gait);
        auto& mover = *animal.GetComponent<game::TargetMover>();
        mover.currentTime = 1 / mover.speedMultiplier;
        mover.StartMove();
        const glm::quat upright = gait.legs[0]->localRotation();
        const glm::vec3 at = gait.legs[0]->localPosition();
        run(0.5f);
        eng::log::setSink(previous);
        EXPECT_EQ(gait.legs[0]->localRotation(), upright) << c.what;
        EXPECT_EQ(gait.legs[0]->localPosition(), at) << c.what;
        EXPECT_EQ(gait.weight, 0) << c.what;
        const bool said = std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find(c.said) != std::string::npos && line.find("stand still") != std::string::npos;
        });
        EXPECT_TRUE(said) << c.what;
        eng::Destroy(&animal);
        run(0.02f);
    }
}

}  // namespace
