/*
 * Judges when a pile of cans has come to rest and counts the cans that fall. Each can measures its
 * own movement per frame, and DetectStable polls those results at an interval once StartDetect has
 * armed it. Two quiet polls in a row disarm it and send the event to the scene machine.
 */
#include "game/shooting/CanPile.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/base/Rng.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/profile/SettingData.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

namespace {

constexpr float kClankSpeed = 1;

float now() {
    return static_cast<float>(eng::Engine::current().time().time());
}

}  // namespace

bool CanBehaviour::IsSleep() const {
    return dist < kStillDistance || transform().position().y < kFallenHeight;
}

void CanBehaviour::onEnable() {
    // Seeded here so that the first frame does not measure a jump from the origin.
    oldPos = transform().localPosition();
    const SettingData* settings = SettingData::Instance();
    // Read once per enabling, so a volume changed later takes effect at the next one.
    soundEnable = settings && settings->effectVolume > 0;
}

void CanBehaviour::onUpdate() {
    const glm::vec3 p = transform().localPosition();
    dist = glm::length(p - oldPos);
    oldPos = p;
    if (!isDeadPiles && transform().position().y < kFallenHeight) {
        // Set even without match data, and before counting, so a can that bounces back up and
        // falls again adds nothing.
        isDeadPiles = true;
        if (HasMatchData()) MatchData().BreakPilesNum(MatchData().BreakPilesNum() + 1);
    }
}

void CanBehaviour::onCollisionEnter(const eng::Contact& contact) {
    if (!soundEnable || contact.relativeSpeed() <= kClankSpeed) return;
    if (eng::AudioSource* source = hitSound.get()) {
        source->setPitch(eng::Rng::shared().range(0.6f, 1.4f));
        source->Play();
    }
}

void DetectStable::StartDetect() {
    stableCout = 0;
    isStart = true;
    startTime = now();
}

void DetectStable::FreezeAllCan() {
    for (const auto& can : canObj)
        if (CanBehaviour* c = can.get())
            if (auto* body = c->gameObject().GetComponent<eng::Rigidbody>()) body->setIsKinematic(true);
}

void DetectStable::onUpdate() {
    if (!isStart || now() - startTime < interval) return;
    startTime = now();
    bool allStill = true;
    // Empty references are skipped, and a list without cans counts as still.
    for (const auto& can : canObj)
        if (const CanBehaviour* c = can.get()) allStill = allStill && c->IsSleep();
    // One moving can starts the count over. With interval 0.5 and a start at 10.0, the checks fall
    // at about 10.5 and 11.0, so the event comes after a second at the earliest.
    stableCout = allStill ? stableCout + 1 : 0;
    if (stableCout < 2) return;
    // Disarmed before the event goes out, so a StartDetect called in response stays in force.
    isStart = false;
    eng::StateMachineComponent::sendEvent(kStoryboard, detectEvent);
}

void describe(eng::TypeBuilder<CanBehaviour>& t) {
    t.name("CanBehaviour");
    t.field("hitSound", &CanBehaviour::hitSound);
    t.field("isDeadPiles", &CanBehaviour::isDeadPiles).notStored();
    t.method("IsSleep", &CanBehaviour::IsSleep);
}

void describe(eng::TypeBuilder<DetectStable>& t) {
    t.name("DetectStable");
    t.field("canObj", &DetectStable::canObj);
    t.field("interval", &DetectStable::interval);
    t.field("detectEvent", &DetectStable::detectEvent);
    t.method("StartDetect", &DetectStable::StartDetect);
    t.method("FreezeAllCan", &DetectStable::FreezeAllCan);
}

}  // namespace game
