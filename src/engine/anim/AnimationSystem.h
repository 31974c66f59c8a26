#pragma once
// The animation system: an engine system that, once a frame after the routines, advances every
// enabled Animator and ClipPlayer (in the order they were enabled) and then the tweens. One at a
// time, like the Engine; those enabled before it is made join it at once.
//
//   eng::Engine engine;
//   eng::AnimationSystem animation(engine);

#include <cstddef>
#include <vector>

#include "engine/anim/AnimatorHost.h"
#include "engine/anim/TweenSet.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class AnimatedComponent;
class Engine;

class AnimationSystem final : public EngineSystem {
public:
    // Joins the engine's systems, registers the animation types and installs its AnimatorHost
    // (unless another host is installed). Throws std::logic_error when another animation
    // system exists.
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Throws std::logic_error when there is none.
    static AnimationSystem& current();
    static bool exists() { return current_ != nullptr; }

    void animate(float dt) override;

    TweenSet& tweens() { return tweens_; }
    std::size_t memberCount() const { return members_.size() - holes_; }

    // Animated components call these when they are enabled and disabled.
    void add(AnimatedComponent& member);
    void remove(AnimatedComponent& member);

private:
    void adoptLiving();
    void compact();

    static inline AnimationSystem* current_ = nullptr;

    Engine* engine_;
    std::vector<AnimatedComponent*> members_;
    std::size_t holes_ = 0;
    bool walking_ = false;
    TweenSet tweens_;
    AnimatorHost host_;
};

}  // namespace eng
