/*
 * Turns each request into a TweenState and hands it to the TweenSet of the current
 * AnimationSystem, which checks and runs it. Handles hold the state weakly, so keeping one does
 * not keep the tween alive. Killing or asking by Transform first tests whether a system exists and
 * answers 0 or false without one.
 */
#include "engine/anim/Tween.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSet.h"
#include "engine/scene/Euler.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

std::shared_ptr<TweenState> made(TweenState::Kind kind, Transform& target, float duration,
                                 TweenOptions options) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = Ref<Transform>(&target);
    s->duration = duration;
    s->options = std::move(options);
    return s;
}

TweenHandle run(std::shared_ptr<TweenState> s) {
    return AnimationSystem::current().tweens().start(std::move(s));
}

}  // namespace

bool TweenHandle::isActive() const {
    auto s = state_.lock();
    // Both tests are needed: a finished tween stays in the set, and so alive, until the set is
    // next compacted.
    return s && !s->done;
}

void TweenHandle::Kill(bool complete) {
    // Works on the state alone and only marks it done; the set drops it at its next compaction.
    if (auto s = state_.lock()) TweenSet::finish(*s, complete);
}

TweenHandle Tween::Move(Transform& target, glm::vec3 to, float duration, TweenOptions options) {
    auto s = made(TweenState::Kind::Move, target, duration, std::move(options));
    s->to = to;
    return run(std::move(s));
}

TweenHandle Tween::Rotate(Transform& target, glm::quat to, float duration, TweenOptions options) {
    auto s = made(TweenState::Kind::Rotate, target, duration, std::move(options));
    s->toRotation = to;
    return run(std::move(s));
}

TweenHandle Tween::RotateEuler(Transform& target, glm::vec3 degrees, float duration, TweenOptions options) {
    const bool finite = std::isfinite(degrees.x) && std::isfinite(degrees.y) && std::isfinite(degrees.z);
    // Angles that are not finite become a zero quaternion, which the check in TweenSet::start
    // refuses with std::invalid_argument, so they are rejected there like any other bad rotation.
    return Rotate(target, finite ? quatFromEuler(degrees) : glm::quat(0, 0, 0, 0), duration,
                  std::move(options));
}

TweenHandle Tween::Scale(Transform& target, glm::vec3 to, float duration, TweenOptions options) {
    auto s = made(TweenState::Kind::Scale, target, duration, std::move(options));
    s->to = to;
    return run(std::move(s));
}

TweenHandle Tween::Path(Transform& target, std::vector<glm::vec3> points, float duration,
                        TweenOptions options) {
    auto s = made(TweenState::Kind::Path, target, duration, std::move(options));
    s->points = std::move(points);
    return run(std::move(s));
}

int Tween::Kill(const Transform& target, bool complete) {
    return AnimationSystem::exists() ? AnimationSystem::current().tweens().kill(target, complete) : 0;
}

bool Tween::IsTweening(const Transform& target) {
    return AnimationSystem::exists() && AnimationSystem::current().tweens().isTweening(target);
}

}  // namespace eng
