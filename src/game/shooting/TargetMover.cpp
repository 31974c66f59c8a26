/*
 * Moves an anchor along two looping curves scaled by round and distance. Enabling sets the
 * amplitudes, speed and phase and links the mover to the arrow-fire event; updates advance the
 * time only while isStart is set. The animal mover adds a turn on the same clock, and the rail
 * uses the same distance factor to match the movement's width.
 */
#include "game/shooting/TargetMover.h"

#include <algorithm>

#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/SeasonStats.h"
#include "game/core/CurveKeys.h"

namespace game {

// A z of 45 gives 4.5; anything below 10, negative values included, gives 1.
float TargetMover::DistanceFactor(float z) {
    return std::clamp(z / 10, 1.0f, 10.0f);
}

void TargetMover::onEnable() {
    if (!HasMatchData()) return;
    fire_.Link(&GameData::OnArrowFire, {this, &TargetMover::ArrowFire});
    GameData& g = MatchData();
    // World z is read once here, so the target must stand at its distance before it is enabled.
    horMultiplier = DistanceFactor(transform().position().z);
    const float round = static_cast<float>(g.currentRoundNum());
    // Without a stat the multipliers keep their values; with the initial zeros the target holds
    // one pose even after StartMove.
    if (const TargetMoveStat* stat = g.GetTargetMoveStat()) {
        verMultiplier = stat->verticalAnimSizePerRound.evaluate(round);
        speedMultiplier = stat->speedPerRound.evaluate(round);
    }
    currentTime = eng::Rng::shared().range(0.0f, 100.0f);
    // Posed at once, so the target shows its random phase before StartMove.
    UpdateTargetPos(currentTime);
}

void TargetMover::onDisable() {
    // The link holds a pointer to this mover, so it is cut when the mover is switched off.
    fire_.Unlink();
}

void TargetMover::onUpdate() {
    if (!isStart) return;
    currentTime += eng::Engine::current().time().deltaTime();
    UpdateTargetPos(currentTime);
}

void TargetMover::UpdateTargetPos(float time) {
    eng::Transform* anchor = moveAnchor.get();
    if (!anchor) return;
    // Speed scales the time, not the path: at speed 0.5, second 40 reads the curves at 20.
    const float t = speedMultiplier * time;
    // This replaces the anchor's whole local position, so an offset set on the anchor itself would
    // be lost.
    anchor->setLocalPosition(
        {horizonMoveCurve.evaluate(t) * horMultiplier, verticalMoveCurve.evaluate(t) * verMultiplier, 0});
}

// The heading is read at the same scaled time as the path, so the two stay in step at any speed.
void TargetAnimalMover::UpdateTargetPos(float time) {
    TargetMover::UpdateTargetPos(time);
    if (eng::Transform* anchor = moveAnchor.get())
        anchor->setLocalEulerAngles({0, rotCurve.evaluate(speedMultiplier * time), 0});
}

void TargetMoverScale::UpdateScale() {
    glm::vec3 scale = transform().localScale();
    // Only x stretches: at z 45 with the default 10 the width scale becomes 45.
    scale.x = TargetMover::DistanceFactor(transform().position().z) * defaultScale;
    transform().setLocalScale(scale);
}

void describe(eng::TypeBuilder<TargetMover>& t) {
    t.name("TargetMover");
    // The time starts anywhere up to 100 and keeps growing, so the curves are described with a
    // Loop wrap to repeat.
    CurveField(t, "horizonMoveCurve", &TargetMover::horizonMoveCurve, eng::WrapMode::Loop);
    CurveField(t, "verticalMoveCurve", &TargetMover::verticalMoveCurve, eng::WrapMode::Loop);
    t.field("moveAnchor", &TargetMover::moveAnchor);
    t.field("horMultiplier", &TargetMover::horMultiplier).notStored();
    t.field("verMultiplier", &TargetMover::verMultiplier).notStored();
    t.field("speedMultiplier", &TargetMover::speedMultiplier).notStored();
    t.field("currentTime", &TargetMover::currentTime).notStored();
    t.field("isStart", &TargetMover::isStart).notStored();
    t.method("StartMove", &TargetMover::StartMove);
    t.method("ArrowFire", &TargetMover::ArrowFire);
    t.method("UpdateTargetPos", &TargetMover::UpdateTargetPos);
}

void describe(eng::TypeBuilder<TargetAnimalMover>& t) {
    t.name("TargetAnimalMover").base<TargetMover>();
    CurveField(t, "rotCurve", &TargetAnimalMover::rotCurve, eng::WrapMode::Loop);
}

void describe(eng::TypeBuilder<TargetMoverScale>& t) {
    t.name("TargetMoverScale");
    t.field("defaultScale", &TargetMoverScale::defaultScale);
    t.method("UpdateScale", &TargetMoverScale::UpdateScale);
}

}  // namespace game
