#pragma once
// The running tweens of an AnimationSystem (Tween.h is how the game makes them).

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/reflect/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

struct TweenState {
    enum class Kind { Move, Rotate, Scale, Path };
    Kind kind = Kind::Move;
    Ref<Transform> target;
    Ref<RectTransform> rect;  // an anchored tween's, found as it begins
    TweenOptions options;
    float duration = 0;  // a speed until the tween begins, when speedBased
    glm::vec3 from{0}, to{0};
    glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    std::vector<glm::vec3> points;
    std::vector<float> distances;  // along the path to each point
    float delayLeft = 0;
    double elapsed = 0;
    bool begun = false;
    bool done = false;
};

class TweenSet {
public:
    // Checks the state's times and values (std::invalid_argument) and runs it from the next step.
    TweenHandle start(std::shared_ptr<TweenState> state);
    // One frame: gameDt for game-time tweens, realDt for real-time ones.
    void step(float gameDt, float realDt);
    int kill(const Transform& target, bool complete);
    bool isTweening(const Transform& target) const;
    std::size_t count() const;
    void clear() { tweens_.clear(); }

    // Ends a tween (see TweenHandle::Kill).
    static void finish(TweenState& s, bool complete);

private:
    static void advance(TweenState& s, double dt);
    void compact();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    int walking_ = 0;
};

}  // namespace eng
