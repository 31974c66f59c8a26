/*
 * Keeps a component listed with the current AnimationSystem while it is enabled, and plays one
 * step of a clip for it. The system may not exist, so each use asks first.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/scene/GameObject.h"

namespace eng {

AnimatedComponent::~AnimatedComponent() {
    if (slot_ >= 0 && AnimationSystem::exists()) AnimationSystem::current().remove(*this);
}

void AnimatedComponent::onEnable() {
    if (AnimationSystem::exists()) AnimationSystem::current().add(*this);
}

void AnimatedComponent::onDisable() {
    changed();
    if (AnimationSystem::exists()) AnimationSystem::current().remove(*this);
}

// The pose is applied before the events go out, so their receivers see the new one. A receiver may
// change or disable this component; the result is then false.
bool AnimatedComponent::playStep(ClipPlayhead& head, ClipBinding& binding, double dt) {
    head.advance(dt);
    binding.apply(head.clipTime());
    const unsigned generation = generation_;
    bool intact = true;
    head.forEachEvent([&](const AnimationEvent& e) {
        gameObject().SendMessage(e.operation, e.arg);
        intact = generation == generation_ && isActiveAndEnabled();
        return intact;
    });
    return intact;
}

}  // namespace eng
