/*
 * Plays the named animation on its own object each time the match's hit event fires, listening
 * only between onEnable and onDisable.
 */
#include "game/shooting/ArrowHitAndAnim.h"

#include "engine/fsm/FsmHosts.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void ArrowHitAndAnim::PlayHit() {
    // Without an animation host the hit passes with no effect.
    if (eng::AnimationHost* host = eng::AnimationHost::current()) host->play(gameObject(), animName);
}

void ArrowHitAndAnim::onEnable() {
    hit_.Link(&GameData::OnArrowHitTarget, {this, &ArrowHitAndAnim::PlayHit});
}

void ArrowHitAndAnim::onDisable() {
    hit_.Unlink();
}

void describe(eng::TypeBuilder<ArrowHitAndAnim>& t) {
    t.name("ArrowHitAndAnim");
    t.field("animName", &ArrowHitAndAnim::animName);
    t.method("PlayHit", &ArrowHitAndAnim::PlayHit);
}

}  // namespace game
