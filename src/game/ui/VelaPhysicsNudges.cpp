/*
 * Changes the drag of a rigid body at a place or after a time, and pushes it with a force. Both
 * drag components set starting drags on enabling, wait in their update for one condition, then set
 * the final drags once and stay idle until enabled again. The force component pushes on enabling
 * and, if asked, at every update. A missing body is skipped without a message.
 */
#include "game/ui/VelaPhysicsNudges.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"

namespace game {

namespace {

// A negative value means leave that drag as it is, so -1 for drag and 2 for angularDrag changes
// the angular drag alone. Zero is a real value and is set.
void setDrags(eng::Component& c, float drag, float angularDrag) {
    auto* body = c.gameObject().GetComponent<eng::Rigidbody>();
    if (!body) return;
    if (drag >= 0) body->setDrag(drag);
    if (angularDrag >= 0) body->setAngularDrag(angularDrag);
}

}  // namespace

void VelaAddDrag::onEnable() {
    setDrags(*this, initDrag, initAngularDrag);
    // With no axis in use the test in onUpdate would pass at once, so the component is not armed
    // at all.
    armed = useX || useY || useZ;
}

void VelaAddDrag::onUpdate() {
    if (!armed) return;
    const glm::vec3 p = isLocal ? transform().localPosition() : transform().position();
    // An unused axis counts as reached. The comparison is strict: with a target of 5 and a
    // tolerance of 0.1, 4.95 matches and 4.8 does not, and a tolerance of 0 never matches.
    auto near = [this](bool used, float at, float wanted) { return !used || std::abs(at - wanted) < tolerance; };
    if (!(near(useX, p.x, posX) && near(useY, p.y, posY) && near(useZ, p.z, posZ))) return;
    setDrags(*this, drag, angularDrag);
    // Disarming makes the change happen once; leaving the place again does not bring the starting
    // drags back.
    armed = false;
}

void VelaAddDragByTime::onEnable() {
    setDrags(*this, initDrag, initAngularDrag);
    // Enabled at game time 10 with a time of 2, the change comes at the first update past 12. The
    // clock must be beyond the deadline, so even a time of 0 does not switch during the enable
    // itself.
    deadline = gameNow() + time;
    waiting = true;
}

void VelaAddDragByTime::onUpdate() {
    if (!waiting || gameNow() <= deadline) return;
    setDrags(*this, drag, angularDrag);
    waiting = false;
}

void VelaAddVelocity::push(eng::Rigidbody& body, glm::vec3 force) const {
    if (isLocal)
        body.AddRelativeForce(force);
    else
        body.AddForce(force);
}

void VelaAddVelocity::onEnable() {
    auto* body = gameObject().GetComponent<eng::Rigidbody>();
    if (!body) return;
    // Cleared before the push, so old motion does not add to the new force.
    if (initVelocity) body->setVelocity({0, 0, 0});
    push(*body, power);
}

void VelaAddVelocity::onUpdate() {
    if (!everyframe) return;
    // The push on enabling uses the full power, while this one is scaled by the smoothed frame
    // time: a power of 10 at 0.02 seconds a frame adds a force of 0.2 per update.
    if (auto* body = gameObject().GetComponent<eng::Rigidbody>())
        push(*body, power * eng::Engine::current().time().smoothDeltaTime());
}

void describe(eng::TypeBuilder<VelaAddDrag>& t) {
    t.name("VelaAddDrag");
    t.field("initDrag", &VelaAddDrag::initDrag);
    t.field("initAngularDrag", &VelaAddDrag::initAngularDrag);
    t.field("drag", &VelaAddDrag::drag);
    t.field("angularDrag", &VelaAddDrag::angularDrag);
    t.field("isLocal", &VelaAddDrag::isLocal);
    t.field("useX", &VelaAddDrag::useX);
    t.field("useY", &VelaAddDrag::useY);
    t.field("useZ", &VelaAddDrag::useZ);
    t.field("posX", &VelaAddDrag::posX);
    t.field("posY", &VelaAddDrag::posY);
    t.field("posZ", &VelaAddDrag::posZ);
    t.field("tolerance", &VelaAddDrag::tolerance);
    t.field("armed", &VelaAddDrag::armed).notStored();
}

void describe(eng::TypeBuilder<VelaAddDragByTime>& t) {
    t.name("VelaAddDragByTime");
    t.field("initDrag", &VelaAddDragByTime::initDrag);
    t.field("initAngularDrag", &VelaAddDragByTime::initAngularDrag);
    t.field("drag", &VelaAddDragByTime::drag);
    t.field("angularDrag", &VelaAddDragByTime::angularDrag);
    t.field("time", &VelaAddDragByTime::time);
    // The deadline and the waiting flag are set anew at each enable, so they are not stored.
    t.field("deadline", &VelaAddDragByTime::deadline).notStored();
    t.field("waiting", &VelaAddDragByTime::waiting).notStored();
}

void describe(eng::TypeBuilder<VelaAddVelocity>& t) {
    t.name("VelaAddVelocity");
    t.field("initVelocity", &VelaAddVelocity::initVelocity);
    t.field("isLocal", &VelaAddVelocity::isLocal);
    t.field("power", &VelaAddVelocity::power);
    t.field("everyframe", &VelaAddVelocity::everyframe);
}

}  // namespace game
