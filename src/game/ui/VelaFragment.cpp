/*
 * Throws a set of child objects apart and hides each one when its time is up. onCreate records the
 * children and their resting poses once, and onEnable uses that record to reset and launch them,
 * so the same pieces can burst again and again. onUpdate then pushes the flying pieces and retires
 * them one by one. A child without a rigid body is still reset, shown and hidden, but nothing
 * throws it.
 */
#include "game/ui/VelaFragment.h"

#include "engine/base/Rng.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameClock.h"
namespace game {

namespace {

// Uniform in [centre - spread / 2, centre + spread / 2].
float around(eng::Rng& rng, float centre, float spread) {
    return rng.range(centre - spread / 2, centre + spread / 2);
}

}  // namespace

// The list is built only here, so children added to the anchor later take no part. Kinematic
// bodies stay put until onEnable releases them.
void VelaFragment::onCreate() {
    pieces_.clear();
    eng::Transform& anchor = (fragmentAnchor ? *fragmentAnchor : gameObject()).transform();
    for (std::size_t i = 0; i < anchor.childCount(); ++i) {
        eng::Transform& t = anchor.GetChild(i);
        pieces_.push_back({&t.gameObject(), t.localPosition(), t.localRotation()});
        if (auto* body = t.gameObject().GetComponent<eng::Rigidbody>()) body->setIsKinematic(true);
    }
}

void VelaFragment::onEnable() {
    startTime = clockNow(false);
    auto& rng = eng::Rng::shared();
    const glm::vec3 from = (exploPoint ? *exploPoint : gameObject()).transform().position();
    for (Piece& p : pieces_) {
        eng::GameObject* o = p.object.get();
        if (!o) continue;
        // The piece may have been hidden by an earlier burst. Its pose is restored before the
        // blast, because the direction of the push depends on where the piece is relative to the
        // blast point.
        o->SetActive(true);
        o->transform().setLocalPosition(p.localPosition);
        o->transform().setLocalRotation(p.localRotation);
        // With life 2 and lifeVariable 1, a burst at time 10 ends somewhere between 11.5 and 12.5
        // for each piece.
        p.lifeEnd = startTime + around(rng, life, lifeVariable);
        p.gone = false;
        auto* body = o->GetComponent<eng::Rigidbody>();
        if (!body) continue;
        body->setIsKinematic(false);
        // Clears speed left from an earlier burst, so that it does not add to the new blast.
        body->setVelocity({0, 0, 0});
        body->AddExplosionForce(around(rng, exploPower, exploPowerVariable), from, kBlastRadius);
        body->setAngularVelocity({rng.range(-torqueSpeed, torqueSpeed), rng.range(-torqueSpeed, torqueSpeed),
                                  rng.range(-torqueSpeed, torqueSpeed)});
    }
}

void VelaFragment::onUpdate() {
    const float now = clockNow(false);
    // At a frame time of 0.02 the factor is 0.02 x 50 = 1 and the full force is applied; at 0.01
    // it is half, over twice as many frames.
    const glm::vec3 push = force * eng::Engine::current().time().smoothDeltaTime() * kForceScale;
    for (Piece& p : pieces_) {
        eng::GameObject* o = p.object.get();
        if (!o || p.gone) continue;
        if (auto* body = o->GetComponent<eng::Rigidbody>()) body->AddForce(push);
        // Once gone is set the piece is skipped, with no more pushes, until the next enable resets
        // it.
        if (now > p.lifeEnd) {
            o->SetActive(false);
            p.gone = true;
        }
    }
}

void describe(eng::TypeBuilder<VelaFragment>& t) {
    t.name("VelaFragment");
    t.field("exploPoint", &VelaFragment::exploPoint);
    t.field("fragmentAnchor", &VelaFragment::fragmentAnchor);
    t.field("exploPower", &VelaFragment::exploPower);
    t.field("exploPowerVariable", &VelaFragment::exploPowerVariable);
    t.field("force", &VelaFragment::force);
    t.field("torqueSpeed", &VelaFragment::torqueSpeed);
    t.field("life", &VelaFragment::life);
    t.field("lifeVariable", &VelaFragment::lifeVariable);
    t.field("startTime", &VelaFragment::startTime).notStored();
}

}  // namespace game
