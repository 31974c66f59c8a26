#pragma once
// Tweens: a Transform moved, turned or scaled to a target, or along a path of points, over a
// time with an ease, run by the AnimationSystem after the animators each frame.
//
//   eng::Tween::Move(camera.transform(), point, 1.0f, {.ease = eng::Ease::InOutSine});
//   eng::Tween::Path(t, points, 2.0f, {.loops = -1, .loop = eng::TweenLoop::PingPong,
//                                      .speedBased = true});
//   eng::Tween::Kill(t);   // stop whatever moves t
//
// A tween starts from where its Transform is when its delay is over (a path from its first
// point). One loop is one run from start to end; ping-pong loops run back on every second one.
// onComplete runs once, after the last loop. A tween whose Transform is destroyed ends without
// it. There must be an AnimationSystem (std::logic_error otherwise); bad arguments (times that
// are not finite or < 0, targets that are not finite, no loops) are a std::invalid_argument.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"

namespace eng {

class Transform;
struct TweenState;

// Anchored: a UI object's anchored position (x, y of its RectTransform, z of its local
// position), for moves and paths; turns and scales take it as Local. An object without a
// RectTransform moves by its local position.
enum class TweenSpace { Local, World, Anchored };
enum class TweenLoop { Restart, PingPong };

// Where a move or path tween in that space has its target now, and putting it there.
glm::vec3 tweenPosition(const Transform& t, TweenSpace space);
void setTweenPosition(Transform& t, TweenSpace space, glm::vec3 p);

struct TweenOptions {
    Ease ease = Ease::Linear;
    TweenSpace space = TweenSpace::Local;
    float delay = 0;
    int loops = 1;  // -1: for ever
    TweenLoop loop = TweenLoop::Restart;
    bool realTime = false;  // run on real time, through pauses (timeScale 0)
    // Move and Path only: the time given is a speed in units per second instead.
    bool speedBased = false;
    std::function<void()> onComplete = nullptr;
};

// Refers to one tween; reads inactive once it has ended or been killed.
class TweenHandle {
public:
    TweenHandle() = default;
    bool isActive() const;
    // Stops the tween where it is; with `complete` it jumps to its end first and onComplete runs.
    void Kill(bool complete = false);

private:
    friend class TweenSet;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    std::weak_ptr<TweenState> state_;
};

class Tween {
public:
    static TweenHandle Move(Transform& target, glm::vec3 to, float duration, TweenOptions options = {});
    static TweenHandle Rotate(Transform& target, glm::quat to, float duration, TweenOptions options = {});
    // To Euler angles in degrees (the shortest turn there).
    static TweenHandle RotateEuler(Transform& target, glm::vec3 degrees, float duration,
                                   TweenOptions options = {});
    // World space scales the world size (lossy scale).
    static TweenHandle Scale(Transform& target, glm::vec3 to, float duration, TweenOptions options = {});
    // Straight segments through the points (at least one), at an even pace along their length.
    static TweenHandle Path(Transform& target, std::vector<glm::vec3> points, float duration,
                            TweenOptions options = {});

    // Ends every tween of the target (see TweenHandle::Kill); returns how many.
    static int Kill(const Transform& target, bool complete = false);
    static bool IsTweening(const Transform& target);
};

}  // namespace eng
