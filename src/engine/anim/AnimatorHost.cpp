/*
 * Plays a state by name through the object's Animator or, if it has none, its ClipPlayer, and
 * returns false when it has neither.
 */
#include "engine/anim/AnimatorHost.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"

namespace eng {

bool AnimatorHost::play(GameObject& object, const std::string& state) {
    // The Animator's answer is final: if it refuses the state, a ClipPlayer on the same object is
    // not tried.
    if (auto* animator = object.GetComponent<Animator>()) return animator->Play(state);
    if (auto* player = object.GetComponent<ClipPlayer>()) return player->Play(state);
    return false;
}

}  // namespace eng
