/*
 * Feeds curve values into a particle system and assigns sorting layers to renderers. The rate
 * component stores its start time on enabling, then looks up the particle system and writes the
 * chosen curves at each update. The two layer components act once per enable and share one helper
 * that logs a missing renderer.
 */
#include "game/ui/VelaParticleEffects.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameClock.h"
#include "game/ui/EffectCurve.h"
#include "game/ui/ParticleControl.h"

namespace game {

namespace {

// A missing renderer is logged; an unknown layer name is the renderer's error.
void putOnLayer(eng::MeshRenderer* renderer, const std::string& layer, const eng::GameObject& owner) {
    if (!renderer) {
        eng::log::error(owner.name() + ": no renderer to put on the sorting layer \"" + layer + "\"");
        return;
    }
    renderer->setSortingLayerName(layer);
}

}  // namespace

// Looks the system up on every call, so one added after enabling is picked up at the next update.
// told_ turns true at the first miss and stays so until the next enable, which keeps a missing
// system from logging every frame.
ParticleEmission* VelaParticleRateAnim::emission() {
    ParticleEmission* p = ParticleEmission::of(ptc ? *ptc : gameObject());
    if (!p && !told_) eng::log::error(gameObject().name() + ": no particle system to drive");
    told_ = told_ || !p;
    return p;
}

void VelaParticleRateAnim::onEnable() {
    startTime = clockNow(false);
    // Must be cleared before emission() is called below, so that a miss there counts as this
    // enable's single message.
    told_ = false;
    if (!reset) return;
    if (ParticleEmission* p = emission()) p->Clear();
}

void VelaParticleRateAnim::onUpdate() {
    // With nothing to drive, the lookup is skipped, and so is its error for a missing system.
    if (dontUseRate && dontUseSpeed && dontUseSize) return;
    ParticleEmission* p = emission();
    if (!p) return;
    const float t = clockNow(false) - startTime;
    // Curves are read at seconds since enabling, not at a 0 to 1 fraction: 1.5 seconds in, they
    // are read at 1.5. A value whose flag is on is left as the system has it.
    if (!dontUseRate) p->SetEmissionRate(rateCrv.evaluate(t));
    if (!dontUseSpeed) p->SetStartSpeed(speedCrv.evaluate(t));
    if (!dontUseSize) p->SetStartSize(sizeCrv.evaluate(t));
}

void VelaParticleToLayer::onEnable() {
    eng::MeshRenderer* renderer = psRenderer.get();
    // The search stops at ptcSystem when that is set: if it has no renderer, the own object is not
    // tried and the miss is logged.
    if (!renderer) renderer = (ptcSystem ? *ptcSystem : gameObject()).GetComponent<eng::MeshRenderer>();
    putOnLayer(renderer, sortingLayerName, gameObject());
}

void VelaCanvasToLayer::onEnable() {
    putOnLayer(gameObject().GetComponent<eng::MeshRenderer>(), sortingLayerName, gameObject());
}

void describe(eng::TypeBuilder<VelaParticleRateAnim>& t) {
    t.name("VelaParticleRateAnim");
    t.field("ptc", &VelaParticleRateAnim::ptc);
    curveField(t, "rateCrv", &VelaParticleRateAnim::rateCrv);
    curveField(t, "speedCrv", &VelaParticleRateAnim::speedCrv);
    curveField(t, "sizeCrv", &VelaParticleRateAnim::sizeCrv);
    t.field("dontUseRate", &VelaParticleRateAnim::dontUseRate);
    t.field("dontUseSpeed", &VelaParticleRateAnim::dontUseSpeed);
    t.field("dontUseSize", &VelaParticleRateAnim::dontUseSize);
    t.field("reset", &VelaParticleRateAnim::reset);
    t.field("startTime", &VelaParticleRateAnim::startTime).notStored();
}

void describe(eng::TypeBuilder<VelaParticleToLayer>& t) {
    t.name("VelaParticleToLayer");
    t.field("ptcSystem", &VelaParticleToLayer::ptcSystem);
    t.field("psRenderer", &VelaParticleToLayer::psRenderer);
    t.field("sortingLayerName", &VelaParticleToLayer::sortingLayerName);
}

void describe(eng::TypeBuilder<VelaCanvasToLayer>& t) {
    t.name("VelaCanvasToLayer");
    t.field("sortingLayerName", &VelaCanvasToLayer::sortingLayerName);
}

}  // namespace game
