/*
 * Keeps the list of enabled animated components and steps them once a frame, then the tweens. Each
 * member stores its own index in the list, so joining and leaving need no search. Leaving only
 * blanks the entry, and compact() closes the gaps outside the walk, keeping the order.
 */
#include "engine/anim/AnimationSystem.h"

#include <stdexcept>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatedComponent.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(&engine) {
    if (current_) throw std::logic_error("an AnimationSystem exists already; there is one at a time");
    registerAnimTypes();
    current_ = this;
    engine.addSystem(*this);
    if (!AnimationHost::current()) AnimationHost::install(&host_);
    // Components enabled before this system existed could not join it, so they are collected from
    // the world now.
    adoptLiving();
}

AnimationSystem::~AnimationSystem() {
    // The engine may have gone first, or another may have taken its place; engine_ is used only if
    // it is still the current one.
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeSystem(*this);
    // Resets the members that outlive the system; with an old slot, add() of a later system would
    // ignore them.
    for (AnimatedComponent* m : members_)
        if (m) m->slot_ = -1;
    tweens_.clear();
    if (AnimationHost::current() == &host_) AnimationHost::install(nullptr);
    current_ = nullptr;
}

AnimationSystem& AnimationSystem::current() {
    if (!current_) throw std::logic_error("no AnimationSystem is running");
    return *current_;
}

void AnimationSystem::adoptLiving() {
    engine_->world().findObject([this](GameObject& o) {
        for (AnimatedComponent* c : o.GetComponents<AnimatedComponent>())
            if (c->isActiveAndEnabled()) add(*c);
        // Never a match, so the search goes through all objects.
        return false;
    });
}

void AnimationSystem::add(AnimatedComponent& member) {
    if (member.slot_ >= 0) return;
    member.slot_ = static_cast<int>(members_.size());
    members_.push_back(&member);
}

void AnimationSystem::remove(AnimatedComponent& member) {
    if (member.slot_ < 0) return;
    // Erasing would shift the entries a running animate() has yet to visit.
    members_[static_cast<std::size_t>(member.slot_)] = nullptr;
    member.slot_ = -1;
    ++holes_;
}

void AnimationSystem::animate(float dt) {
    const float realDt = engine_->time().unscaledDeltaTime();
    compact();
    walking_ = true;
    // Members enabled during the walk start with the next frame.
    const std::size_t n = members_.size();
    for (std::size_t i = 0; i < n; ++i) {
        AnimatedComponent* m = members_[i];
        if (!m) continue;
        try {
            m->advance(m->updateMode() == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
        } catch (...) {
            // One member's exception is reported and the rest still advance.
            reportFailure(m, "animation", std::current_exception());
        }
    }
    walking_ = false;
    compact();
    tweens_.step(dt, realDt);
}

void AnimationSystem::compact() {
    if (walking_ || holes_ == 0) return;
    std::size_t j = 0;
    for (AnimatedComponent* m : members_) {
        if (!m) continue;
        m->slot_ = static_cast<int>(j);
        members_[j++] = m;
    }
    members_.resize(j);
    holes_ = 0;
}

}  // namespace eng
