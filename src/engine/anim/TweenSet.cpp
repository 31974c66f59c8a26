/*
 * Runs tweens from start to end. start() checks and stores a state; step() advances each one,
 * which waits out its delay, takes its start value in begin() and writes eased values through
 * apply() until finish() ends it. Ended tweens are only marked done. compact() removes them once
 * no walk over tweens_ is under way, because callbacks may start or kill tweens in the middle of
 * one.
 */
#include "engine/anim/TweenSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/Dispatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The rect an anchored tween moves, or null to move the Transform.
RectTransform* anchoredRect(const Transform& t, TweenSpace space) {
    return space == TweenSpace::Anchored ? t.gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

glm::vec3 tweenPosition(const Transform& t, TweenSpace space) {
    if (space == TweenSpace::World) return t.position();
    const glm::vec3 local = t.localPosition();
    const RectTransform* rect = anchoredRect(t, space);
    return rect ? glm::vec3(rect->anchoredPosition, local.z) : local;
}

namespace {

// Takes the rect from the caller, so that apply() can use the one begin() found instead of
// searching the components every frame.
void setPositionIn(Transform& t, TweenSpace space, RectTransform* rect, glm::vec3 p) {
    if (space == TweenSpace::World) {
        t.setPosition(p);
    } else if (!rect) {
        t.setLocalPosition(p);
    } else {
        rect->anchoredPosition = {p.x, p.y};
        // Only z goes to the Transform here; x and y are written back as read, since
        // anchoredPosition carries them.
        const glm::vec3 local = t.localPosition();
        t.setLocalPosition({local.x, local.y, p.z});
    }
}

}  // namespace

void setTweenPosition(Transform& t, TweenSpace space, glm::vec3 p) {
    setPositionIn(t, space, anchoredRect(t, space), p);
}

namespace {

// The point at `distance` along the path.
glm::vec3 along(const TweenState& s, float distance) {
    const auto& d = s.distances;
    if (s.points.size() == 1 || distance <= 0) return s.points.front();
    if (distance >= d.back()) return s.points.back();
    // The first entry beyond distance. It is at least 1, as d[0] is 0 and distance is positive,
    // and in range, as distance is below d.back(). With d = 0, 2, 5 and distance 3, i is 2 and u
    // is 1/3. Repeated points share an entry value and are stepped over.
    const auto i = static_cast<std::size_t>(std::upper_bound(d.begin(), d.end(), distance) - d.begin());
    const float span = d[i] - d[i - 1];
    const float u = span > 0 ? (distance - d[i - 1]) / span : 1.0f;
    return glm::mix(s.points[i - 1], s.points[i], u);
}

// Where the tween is at eased progress e (0 start, 1 end).
void apply(TweenState& s, Transform& t, float e) {
    const bool world = s.options.space == TweenSpace::World;
    switch (s.kind) {
        case TweenState::Kind::Move: {
            setPositionIn(t, s.options.space, s.rect.get(), s.from + (s.to - s.from) * e);
            break;
        }
        case TweenState::Kind::Rotate: {
            // slerp takes the shorter way round.
            const glm::quat q = glm::slerp(s.fromRotation, s.toRotation, e);
            world ? t.setRotation(q) : t.setLocalRotation(q);
            break;
        }
        case TweenState::Kind::Scale: {
            const glm::vec3 v = s.from + (s.to - s.from) * e;
            world ? t.setLossyScale(v) : t.setLocalScale(v);
            break;
        }
        case TweenState::Kind::Path: {
            // An overshooting ease is held to the ends of the path here, while the other kinds go
            // beyond their end value.
            setPositionIn(t, s.options.space, s.rect.get(),
                          along(s, std::clamp(e, 0.0f, 1.0f) * s.distances.back()));
            break;
        }
    }
}

// Takes the start from the Transform as the tween begins (a path starts at its first point).
void begin(TweenState& s, Transform& t) {
    s.begun = true;
    const TweenSpace space = s.options.space;
    s.rect = anchoredRect(t, space);
    switch (s.kind) {
        case TweenState::Kind::Move:
            s.from = tweenPosition(t, space);
            break;
        case TweenState::Kind::Rotate:
            s.fromRotation = space == TweenSpace::World ? t.rotation() : t.localRotation();
            break;
        case TweenState::Kind::Scale:
            s.from = space == TweenSpace::World ? t.lossyScale() : t.localScale();
            break;
        case TweenState::Kind::Path:
            break;
    }
    // Until now duration has held a speed: 10 units at speed 4 become 2.5 seconds. This must
    // happen only once per tween, which the begun flag ensures, and only now, since a move's
    // length depends on where it starts.
    if (s.options.speedBased) {
        const float length =
            s.kind == TweenState::Kind::Path ? s.distances.back() : glm::length(s.to - s.from);
        s.duration = length / s.duration;
    }
}

// Progress at the end of the last loop: ping-pong ends back at the start after an even count.
float endProgress(const TweenState& s) {
    // An endless tween that is completed by a kill ends at 1 even with ping-pong, because -1 % 2
    // is -1.
    return s.options.loop == TweenLoop::PingPong && s.options.loops % 2 == 0 ? 0.0f : 1.0f;
}

// Throws at the first problem, before start() has changed or stored anything. The target value and
// rotation are checked for every kind, so the initial values of a TweenState have to pass too.
void check(const TweenState& s) {
    auto fail = [](const std::string& what) { throw std::invalid_argument("tween: " + what); };
    const TweenOptions& o = s.options;
    if (!s.target) fail("the target Transform is destroyed");
    if (!std::isfinite(s.duration) || s.duration < 0)
        fail(std::string(o.speedBased ? "the speed" : "the duration") + " must be a finite number >= 0");
    if (o.speedBased && s.duration <= 0) fail("the speed must be > 0");
    if (o.speedBased && s.kind != TweenState::Kind::Move && s.kind != TweenState::Kind::Path)
        fail("only moves and paths can go by speed");
    if (!std::isfinite(o.delay) || o.delay < 0) fail("the delay must be a finite number >= 0");
    if (o.loops == 0 || o.loops < -1) fail("loops must be at least 1, or -1 for ever");
    // A speed-based tween is left out because its real duration is known only in begin().
    if (o.loops == -1 && !o.speedBased && s.duration == 0) fail("a tween for ever needs a duration > 0");
    const auto finite = [](glm::vec3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (!finite(s.to)) fail("the target value must be finite");
    // A length near zero is refused because start() normalizes the rotation, which divides by it.
    const glm::quat& q = s.toRotation;
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w) ||
        glm::length(glm::vec4(q.x, q.y, q.z, q.w)) < 1e-6f)
        fail("the target rotation must be a finite, non-zero quaternion");
    if (s.kind == TweenState::Kind::Path) {
        if (s.points.empty()) fail("a path needs at least one point");
        for (glm::vec3 p : s.points)
            if (!finite(p)) fail("every point of the path must be finite");
    }
}

}  // namespace

TweenHandle TweenSet::start(std::shared_ptr<TweenState> state) {
    check(*state);
    TweenState& s = *state;
    s.toRotation = glm::normalize(s.toRotation);
    s.delayLeft = s.options.delay;
    if (s.kind == TweenState::Kind::Path) {
        // One entry per point: the path's length up to there. Points (0,0,0), (3,0,0), (3,4,0)
        // give 0, 3, 7.
        s.distances.assign(1, 0.0f);
        for (std::size_t i = 1; i < s.points.size(); ++i)
            s.distances.push_back(s.distances.back() + glm::length(s.points[i] - s.points[i - 1]));
    }
    tweens_.push_back(state);
    return TweenHandle(state);
}

void TweenSet::step(float gameDt, float realDt) {
    // A count and not a flag, since a callback may call kill() during this walk; removal then
    // waits for the outermost walk.
    ++walking_;
    // By index, up to the tweens there now: onComplete may start new ones.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, because a tween started by a callback can make tweens_
        // reallocate.
        std::shared_ptr<TweenState> keep = tweens_[i];
        if (keep->done) continue;
        try {
            advance(*keep, keep->options.realTime ? realDt : gameDt);
        } catch (...) {
            // Ended, so that it does not fail again every frame; the other tweens go on.
            keep->done = true;
            reportFailure(nullptr, "tween", std::current_exception());
        }
    }
    --walking_;
    compact();
}

void TweenSet::advance(TweenState& s, double dt) {
    Transform* t = s.target.get();
    if (!t) {
        s.done = true;  // its object is gone: nothing to finish, nobody to tell
        return;
    }
    if (s.delayLeft > 0) {
        s.delayLeft -= static_cast<float>(dt);
        if (s.delayLeft > 0) return;
        // The time left over after the delay goes into the tween: with 0.25 s to wait and a dt of
        // 0.5, it moves on by 0.25 s in this frame.
        dt = -s.delayLeft;
        s.delayLeft = 0;
    }
    if (!s.begun) begin(s, *t);
    s.elapsed += dt;
    const double legs =
        s.duration > 0 ? std::floor(s.elapsed / s.duration) : std::numeric_limits<double>::infinity();
    // A tween of no length (speed-based over no distance, say) is over at once.
    if (s.duration <= 0 || (s.options.loops > 0 && legs >= s.options.loops)) {
        // Completing puts the target exactly on its end value, however far this frame ran beyond
        // it.
        finish(s, true);
        return;
    }
    // With duration 2 and elapsed 2.5, legs is 1 and p is 0.25; ping-pong makes that 0.75. The
    // flip comes before the ease, so the way back retraces the same curve.
    float p = static_cast<float>((s.elapsed - legs * s.duration) / s.duration);
    if (s.options.loop == TweenLoop::PingPong && std::fmod(legs, 2.0) == 1.0) p = 1 - p;
    apply(s, *t, ease(s.options.ease, p));
}

void TweenSet::finish(TweenState& s, bool complete) {
    if (s.done) return;
    // Set before the callback runs, so a kill from inside it returns at once and onComplete cannot
    // run twice.
    s.done = true;
    Transform* t = s.target.get();
    if (!complete || !t) return;
    // A tween completed during its delay has no start value, rect or converted speed yet.
    if (!s.begun) begin(s, *t);
    apply(s, *t, ease(s.options.ease, endProgress(s)));
    if (s.options.onComplete) {
        // Moved out first: the callback may start tweens or drop the last handle to this one.
        auto callback = std::move(s.options.onComplete);
        try {
            callback();
        } catch (...) {
            reportFailure(nullptr, "tween onComplete", std::current_exception());
        }
    }
}

// Tweens that a callback starts during this walk lie beyond n and are left running, even on the
// same target.
int TweenSet::kill(const Transform& target, bool complete) {
    int killed = 0;
    ++walking_;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> keep = tweens_[i];
        if (keep->done || keep->target.get() != &target) continue;
        finish(*keep, complete);
        ++killed;
    }
    --walking_;
    compact();
    return killed;
}

bool TweenSet::isTweening(const Transform& target) const {
    // Done tweens may still be in the list during a walk, or after a kill through a handle, so
    // they are skipped.
    for (const auto& s : tweens_)
        if (!s->done && s->target.get() == &target) return true;
    return false;
}

std::size_t TweenSet::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->done; }));
}

void TweenSet::compact() {
    if (walking_ == 0) std::erase_if(tweens_, [](const auto& s) { return s->done; });
}

}  // namespace eng
