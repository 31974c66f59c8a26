/*
 * Turns an object steadily, or in jumps for SpinFixedInterval. onStart looks for a rigidbody,
 * which decides whether the frame update or the fixed update calls spin, so an object is not
 * turned by both. stepTime picks the matching time, and the subclass changes only spin.
 */
#include "game/ui/SpinFixed.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void SpinFixed::onStart() { body_ = gameObject().GetComponent<eng::Rigidbody>(); }

float SpinFixed::stepTime() const {
    const auto& time = eng::Engine::current().time();
    // A physics step turns by its own length, so the speed holds however many steps a frame has.
    if (time.inFixedStep()) return time.deltaTime();
    return ignoreTimeScale ? time.unscaledDeltaTime() : time.smoothDeltaTime();
}

void SpinFixed::onUpdate() {
    if (!body_) spin(stepTime());
}

void SpinFixed::onFixedUpdate() {
    if (body_) spin(stepTime());
}

void SpinFixed::spin(float dt) {
    // Turns per second become degrees: 0.5 over 0.02 s is 3.6 degrees. Multiplying on the right
    // turns about the object's own axes.
    transform().setRotation(transform().rotation() * eng::quatFromEuler(rotationsPerSecond * 360.0f * dt));
}

void SpinFixedInterval::spin(float dt) {
    timer += dt;
    // With interval 0.1 and steps of 0.04, the turn comes at the third step, at 0.12, and the
    // count restarts from 0.
    if (timer <= interval) return;
    timer = 0;
    // Here rotationsPerSecond is the angle in degrees of one jump, not a speed.
    transform().setRotation(transform().rotation() * eng::quatFromEuler(rotationsPerSecond));
}

void describe(eng::TypeBuilder<SpinFixed>& t) {
    t.name("SpinFixed");
    t.field("rotationsPerSecond", &SpinFixed::rotationsPerSecond);
    t.field("ignoreTimeScale", &SpinFixed::ignoreTimeScale);
}

void describe(eng::TypeBuilder<SpinFixedInterval>& t) {
    t.name("SpinFixedInterval").base<SpinFixed>();
    t.field("interval", &SpinFixedInterval::interval);
    t.field("timer", &SpinFixedInterval::timer).notStored();
}

}  // namespace game
