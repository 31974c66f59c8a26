/*
 * Finds the centre marker the shooter faces, and computes the distance for targets that place
 * themselves. On enabling, such a target reads mode, season and round from the match data, becomes
 * the current target and moves along its local z. The distance tables are stored as lists of four.
 */
#include "game/shooting/TargetCenter.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

eng::Transform* TargetCenter::GetTargetCenter() {
    eng::Transform* nearest = nullptr;
    // At equal z the marker found first stays.
    for (eng::GameObject* marker : eng::GameObject::FindGameObjectsWithTag(kTargetCenterTag))
        if (!nearest || marker->transform().position().z < nearest->position().z)
            nearest = &marker->transform();
    return nearest;
}

float TargetPosition::DistanceFor(bool duel, int season, int round) const {
    const float r = static_cast<float>(round);
    if (duel) return 3 * r + 30;
    // Seasons past the table keep its last entry instead of reading past it.
    const std::size_t s = static_cast<std::size_t>(std::clamp(season, 0, 3));
    // The clamped index is also the factor: season 1, round 2 gives 50 * 2 + 0.4 * 2 = 100.8, and
    // season 7 multiplies by 4, not 8.
    return seasonDist[s] * static_cast<float>(s + 1) + roundDist[s] * r;
}

void TargetPosition::onEnable() {
    if (!HasMatchData()) return;
    GameData& g = MatchData();
    g.currentTarget = &transform();
    // Only z is replaced; the local x and y keep their placed values.
    glm::vec3 p = transform().localPosition();
    p.z = DistanceFor(g.gameMode == VelaGameMode::dual, g.currentSeasonNum(), g.currentRoundNum());
    transform().setLocalPosition(p);
}

namespace {
std::vector<float> toList(const std::array<float, 4>& a) {
    return {a.begin(), a.end()};
}
void fromList(std::array<float, 4>& a, const std::vector<float>& v) {
    // Checked before copying, so a list of the wrong length leaves the old distances whole.
    if (v.size() != a.size()) throw std::invalid_argument("TargetPosition: 4 distances are needed");
    std::copy(v.begin(), v.end(), a.begin());
}
}  // namespace

void describe(eng::TypeBuilder<TargetPosition>& t) {
    t.name("TargetPosition");
    t.property(
        "seasonDist", [](const TargetPosition& p) { return toList(p.seasonDist); },
        [](TargetPosition& p, std::vector<float> v) { fromList(p.seasonDist, v); });
    t.property(
        "roundDist", [](const TargetPosition& p) { return toList(p.roundDist); },
        [](TargetPosition& p, std::vector<float> v) { fromList(p.roundDist, v); });
}

}  // namespace game
