/*
 * Drives a match from round selection to the result with simulated finger and key input, and reads
 * back what the scene shows. The play helpers select a season and round and then enter the match
 * scene, which has to happen before anything looks up the bow, the target or registered objects.
 * Waiting is done by running frames until a condition on the shot-cycle state holds. A shot closes
 * a loop: it measures the angles still missing, moves the finger a little and measures again.
 * Lookups that a test can't go on without throw std::logic_error, while a missing label or state
 * machine yields a readable placeholder.
 */
#include "MatchFixture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/Rng.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/profile/VelaFileManager.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/shooting/BowMoveControl.h"
#include "game/services/Leaderboards.h"
#include "game/shooting/TargetCenter.h"
#include "game/startup/StartupTypes.h"

namespace play_test {

namespace {

// until divides its time limit by this to get a number of frames, so 30 seconds is about 1800 of
// them.
constexpr float kFrame = 1.0f / 60;
constexpr float kUnitsHigh = 10;  // the UI camera's view, whatever the screen's shape

// The one object of that name under `in`. A name carried twice is refused: the test would read
// whichever came first, which is how a board's label gets mixed up with a slot's.
eng::GameObject* childNamed(eng::GameObject& in, const std::string& name) {
    eng::GameObject* found = nullptr;
    // The scan goes on after a match, since stopping there would hide a second object of the same
    // name. With no match the result is null, which callers turn into a placeholder or an
    // exception.
    for (eng::Transform* t : in.GetComponentsInChildren<eng::Transform>(true)) {
        if (t->gameObject().name() != name) continue;
        if (found) throw std::logic_error("more than one " + name + " under " + in.name() + ": give its path");
        found = &t->gameObject();
    }
    return found;
}

// A missing label comes back as text such as "<no label Shot0>", so a failed comparison names it
// instead of crashing on null.
std::string textOf(const eng::GameObject* o, const std::string& what) {
    const eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "<no label " + what + ">";
}

}  // namespace

// Bases are constructed in the order the class lists them, so this runs before ControlTest's
// constructor. Swapping the two bases would seed too late.
SeededFirst::SeededFirst() {
    eng::Rng::seedShared(20261223);
}

Match::Match() {
    // Seeding again restarts the sequence, so the number of draws made while the start scene came
    // up can't shift the ones that follow.
    eng::Rng::seedShared(20261223);
    // The application flow prepares the profile once it is read.
    game::DataClass::Instance()->DataInit();
}

Match::~Match() {
    // The file store's cache lives for the process; the next test reads its own folder.
    game::VelaFileManager::ClearCache();
}

void Match::playSingle(int season, int round) {
    match().SelectSingleSeason(season);
    match().SelectSingleRound(round);
    enterMatch(game::VelaGameMode::single);
}

void Match::playDuel(int season, int round) {
    match().SelectDualSeason(season);
    match().SelectDualRound(round);
    enterMatch(game::VelaGameMode::dual);
}

// The mode is set before the branch call, and the flow must have left the title before the scene
// loads. Both checks throw, so a broken setup shows up here and not as a timeout later in the
// test.
void Match::enterMatch(game::VelaGameMode mode) {
    match().gameMode = mode;
    control->BranchOnGameSelect();
    if (flow() == "title") throw std::logic_error("the application flow did not hear the mode");
    engine.scenes().LoadScene(game::kMatchSceneName);
    frames(2);
    if (engine.scenes().activeSceneName() != game::kMatchSceneName)
        throw std::logic_error("the match scene did not load");
}

std::string Match::story() const {
    const eng::StateMachine* m = eng::StateMachineComponent::find("storyboard");
    return m ? m->activeStateName() : "<no storyboard>";
}

bool Match::until(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the loop to count the last frame.
        if (done()) return true;
        frame();
    }
    return done();
}

bool Match::untilStory(const std::string& state, float seconds) {
    return until([&] { return story() == state; }, seconds);
}

glm::vec2 Match::pixel(glm::vec2 world) {
    const eng::device::ScreenInfo s = eng::device::screen();
    const glm::vec2 size(static_cast<float>(s.width), static_cast<float>(s.height));
    // The origin is the middle of the screen. On a screen of 1080 by 1920 a unit is 192 pixels, so
    // (0, -3) becomes (540, 384).
    return size / 2.0f + world * (size.y / kUnitsHigh);
}

void Match::expectBackKeyLeavesTheMatch() {
    pressBack();
    frames(2);
    EXPECT_FALSE(named("pauseSingle").activeSelf());
    EXPECT_EQ(story(), "leave");
    EXPECT_EQ(flow(), "title");
}

game::GameData& Match::match() const {
    return game::DataClass::Instance()->gameData;
}

game::BowMoveControl& Match::bow() const {
    auto* b = eng::FindObjectOfType<game::BowMoveControl>();
    if (!b) throw std::logic_error("no bow in the scene");
    return *b;
}

glm::vec2 Match::aimOffset() const {
    const game::BowMoveControl& b = bow();
    const eng::Transform* centre = game::TargetCenter::GetTargetCenter();
    if (!centre || !b.camObj || !b.pointObj) throw std::logic_error("no target or no aim");
    const glm::vec3 from = b.camObj->position();
    const glm::vec3 dir = glm::normalize(b.pointObj->position() - from);
    const glm::vec3 c = centre->position();
    // The ray from the camera through the aim point is stretched until it reaches the centre's z.
    // With the plane 10 ahead and a direction of 0.1 sideways for each 1 forward, it strikes 1 to
    // the side. The direction's z must not be 0.
    const glm::vec3 hit = from + dir * ((c.z - from.z) / dir.z);
    return {hit.x - c.x, hit.y - c.y};
}

void Match::shoot(glm::vec2 mark, float fromY) {
    // Low on the screen, above the cancel zone, so the drag has room to lift the aim.
    glm::vec2 at{0, fromY};
    down(pixel(at));
    at.y += 0.1f;  // more than the 0.05 that starts an aim
    move(pixel(at));
    // This is a prefix test, so a state with a suffix after "aim" passes too, while "waitForAim"
    // does not.
    if (story().rfind("aim", 0) != 0) throw std::logic_error("the drag started no aim: " + story());

    // Steer the bow's wanted angles onto the mark's, as seen from the view's turn; a finger
    // past the side of the screen turns the view when the bow alone cannot reach.
    game::BowMoveControl& b = bow();
    const eng::Transform* centre = game::TargetCenter::GetTargetCenter();
    // Gives yaw and pitch in degrees within the turned view's own frame. It is evaluated afresh at
    // every step, because steering may turn that view and change the answer.
    auto wanted = [&] {
        const glm::vec3 world = centre->position() + glm::vec3(mark, 0) - b.camObj->position();
        const glm::vec3 to = glm::inverse(b.rootCamObj->rotation()) * world;
        return glm::vec2{glm::degrees(std::atan2(to.x, to.z)),
                         glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)))};
    };
    constexpr float kReach = 1.9f;  // the view turns with the finger beyond 2 from the centre
    for (int i = 0; i < 600; ++i) {
        const glm::vec2 rest = wanted() - b.objectPos;
        // Being on the mark isn't enough: with the finger still out beyond the reach, the view
        // would keep turning and carry the aim off again.
        if (glm::length(rest) < 0.005f && std::fabs(at.x) <= kReach) break;
        const float perUnit =
            b.sensitive * b.widthRatio * b.shakePerDist * b.speed / (b.dpi * (b.isZoomInMode ? 0.15f : 0.1f));
        glm::vec2 need = at + rest / perUnit;
        // A sideways need beyond 1.9 is replaced by 2.4, past the point where the view starts to
        // turn. As the view comes round the remaining angle shrinks, and the finger is called back
        // inside.
        need.x = need.x > kReach ? 2.4f : need.x < -kReach ? -2.4f : need.x;
        need.y = std::clamp(need.y, -3.2f, 4.8f);
        // Each step covers 30 percent of the way, at most 0.25 units: 2 units to go would give 0.6
        // and is cut to 0.25, while 0.5 gives 0.15.
        glm::vec2 step = (need - at) * 0.3f;
        if (glm::length(step) > 0.25f) step *= 0.25f / glm::length(step);
        at += step;
        move(pixel(at));
    }
    // Hold still until the swaying aim passes over the mark, then let go.
    until([&] { return glm::length(aimOffset() - mark) < 0.01f; }, 6);
    // The finger lifts even if the aim hasn't come within 0.01 of the mark after 6 seconds.
    up(pixel(at));
}

void Match::startAim() {
    down(pixel({0, -3}));
    move(pixel({0, -2.8f}));
    if (story() != "aim") throw std::logic_error("the drag started no aim: " + story());
}

void Match::backMidAim() {
    startAim();
    pressBack();
    seconds(0.5f);
    // The finger lifts exactly where startAim left it, so the release adds no drag of its own.
    up(pixel({0, -2.8f}));
}

eng::GameObject& Match::named(const std::string& name) const {
    auto list = game::SceneObjectProvider::Instance()->GetObjectList(name);
    if (list.empty()) throw std::logic_error("nothing registered as " + name);
    return *list.front();
}

std::string Match::labelOf(const std::string& object, const std::string& child) const {
    return textOf(childNamed(named(object), child), child);
}

// A full path also reaches labels whose name occurs more than once under the object, which labelOf
// refuses.
std::string Match::labelAt(const std::string& object, const std::string& path) const {
    eng::Transform* t = named(object).transform().Find(path);
    return textOf(t ? &t->gameObject() : nullptr, path);
}

std::vector<long long> Match::submittedTo(int board) const {
    std::vector<long long> scores;
    for (const auto& call : games.callsOf("submitScore"))
        if (call.id == game::LeaderboardId(board)) scores.push_back(static_cast<long long>(call.value));
    return scores;
}

glm::vec4 Match::drawnAt(const eng::GameObject& o) {
    const auto* r = o.GetComponent<eng::RectTransform>();
    if (!r) throw std::logic_error(o.name() + " has no rect");
    return r->screenRect();
}

bool Match::overlap(glm::vec4 a, glm::vec4 b) {
    // The comparisons are strict, so rects that only touch don't overlap: one ending at x = 10 and
    // one starting there share no pixel.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

bool Match::within(glm::vec4 inner, glm::vec4 outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
           inner.y + inner.w <= outer.y + outer.w;
}

void Match::tapButton(const std::string& screen, const std::string& button) {
    eng::GameObject* o = childNamed(named(screen), button);
    auto* r = o ? o->GetComponent<eng::RectTransform>() : nullptr;
    // An inactive parent counts as not shown too. Tests rely on this exception to check that a
    // button isn't offered.
    if (!r || !o->activeInHierarchy()) throw std::logic_error(button + " of " + screen + " is not shown");
    tapMiddle(o->transform());
}

}  // namespace play_test
