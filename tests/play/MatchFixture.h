#pragma once
// A match played as the player plays it: the real start scene with its managers and a stand-in
// application-flow machine, the round chosen as the round list chooses it, then the real match
// scene with its shot-cycle machine, HUD, field, cameras and screens, driven by one finger on the
// screen. The scripted archer aims by dragging, the way a person would: it reads where the bow
// points and where the target stands, and lets go when the swaying aim crosses its mark.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/AnimationSystem.h"
#include "game/control/ControlFixture.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class BowMoveControl;
class GameData;
enum class VelaGameMode : int;
}  // namespace game

namespace play_test {

// The shared generator seeded before the start scene comes up, since the profile's missions are
// drawn then and decide whether a round levels up.
struct SeededFirst {
    SeededFirst();
};

class Match : private SeededFirst, public control_test::ControlTest {
protected:
    Match();
    ~Match() override;

    // Chooses single season `season`, round `round` (0 based), as the round list does, and
    // loads the match scene.
    void playSingle(int season, int round);
    // The same for duel season `season`, round `round`.
    void playDuel(int season, int round);
    // Enters the match scene in `mode`, as the controller does once the mode's event is sent.
    void enterMatch(game::VelaGameMode mode);

    // The shot-cycle machine's state.
    std::string story() const;
    // Runs frames until `done` holds (false after `seconds` of game time).
    bool until(const std::function<bool()>& done, float seconds = 30);
    bool untilStory(const std::string& state, float seconds = 30);

    // One shot: the finger goes down, drags until the aim starts, steers the aim to `mark` (a
    // point in the target's plane, relative to its centre) and lifts when the aim is on it. The
    // finger starts at `fromY`, low by default to leave room for lifting the aim; a target low
    // on the ground wants room below.
    void shoot(glm::vec2 mark = {0, 0}, float fromY = -3);
    // A finger that starts an aim and holds it; the back key pressed meanwhile and half a second
    // let run before the finger lifts (a paused match lets nothing go).
    void startAim();
    void backMidAim();
    // Where the arrow would strike the target's plane if it left now, relative to the centre.
    glm::vec2 aimOffset() const;

    // A registered object of the match scene, and a label under it: by a name that only one
    // object under it carries (another is refused), or by its path from the object.
    eng::GameObject& named(const std::string& name) const;
    std::string labelOf(const std::string& object, const std::string& child) const;
    std::string labelAt(const std::string& object, const std::string& path) const;
    // A point in the UI camera's plane (half height 5) as the screen pixel under it, on the
    // screen of the moment.
    static glm::vec2 pixel(glm::vec2 world);
    // Where an object's rect is drawn: x, y, width, height in screen pixels.
    static glm::vec4 drawnAt(const eng::GameObject& o);
    // Two such rects sharing pixels, and one lying wholly inside the other.
    static bool overlap(glm::vec4 a, glm::vec4 b);
    static bool within(glm::vec4 inner, glm::vec4 outer);
    // A button of a screen (by a name only one object under it carries), tapped where it is drawn.
    void tapButton(const std::string& screen, const std::string& button);

    // The scores sent to leaderboard `board` (0 to 4) so far, in order.
    std::vector<long long> submittedTo(int board) const;

    // Presses the back key over a closing screen and checks that it left the match for the
    // title, as the screen's exit does, rather than pausing.
    void expectBackKeyLeavesTheMatch();

    game::GameData& match() const;
    game::BowMoveControl& bow() const;

    eng::AnimationSystem animation{engine};
};

}  // namespace play_test
