/*
 * Chooses a template, works out a distance and puts one target at a time on the field. Both resets
 * clear the field first and then hand over to place, which sets the copy up under the anchor and
 * records it as the match's current target. Mode, round and shot count are read from the match
 * data without a check, so a match must be set up before a reset. Derived providers replace only
 * the template choice and the modes served; distance and placement stay common.
 */
#include "game/shooting/TargetProvider.h"

#include "engine/base/Rng.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/core/VelaConst.h"
#include "game/match/GameData.h"
#include "game/profile/DualSeasonData.h"
#include "game/profile/HuntingSeasonData.h"
#include "game/profile/SingleSeasonData.h"
#include "game/profile/UserData.h"
#include "game/shooting/FieldNames.h"
#include "game/shooting/MatchLink.h"

namespace game {

namespace {

eng::Ref<TargetProvider>& instanceSlot() {
    static eng::Ref<TargetProvider> slot;
    return slot;
}

constexpr float kFriendDistance = 50;
constexpr float kOtherDistance = 30;
constexpr float kLateralSpread = 2;

template <typename Season>
float seasonDistance(const Season* season, int round) {
    // A missing season, or one without its original data, falls back to 30 units instead of
    // failing.
    if (!season || !season->GetOriginal()) return kOtherDistance;
    return season->GetOriginal()->distanceCurve.evaluate(static_cast<float>(round));
}

}  // namespace

TargetProvider* TargetProvider::Instance() {
    return instanceSlot().get();
}

void TargetProvider::onCreate() {
    // A provider of the mode takes over from any other; one of another kind only stands in for
    // a holder that does not serve the mode either (the last scene's, or none), so a field with
    // one provider of each kind ends with the mode's, whatever their order.
    const VelaGameMode mode = HasMatchData() ? MatchData().gameMode : VelaGameMode::single;
    const TargetProvider* held = Instance();
    // In a hunting match the plain provider may take the empty slot, the animal one then replaces
    // it, and a friend one created later is turned away.
    if (!held || ServesMode(mode) || !held->ServesMode(mode)) instanceSlot() = this;
}

bool TargetProvider::ServesMode(VelaGameMode mode) const {
    return mode != VelaGameMode::hunting && mode != VelaGameMode::friend_;
}

void TargetProvider::onEnable() {
    // Without a match, targets already in the scene are left standing.
    if (HasMatchData()) ClearAllTarget();
}

void TargetProvider::onDestroy() {
    // Another provider may have taken the slot since; emptying it then would drop the one in use.
    if (Instance() == this) instanceSlot() = nullptr;
}

TargetTemplate TargetProvider::load(const std::string& path) {
    // An empty path means no template is set; the null travels on to place, which then puts up
    // nothing.
    if (path.empty()) return nullptr;
    return eng::Template::load(path);
}

TargetTemplate TargetProvider::byShot(const std::vector<std::string>& paths) {
    if (paths.empty()) return nullptr;
    const int shots = MatchData().currentShotCount;
    const int n = static_cast<int>(paths.size());
    // The remainder of a negative count is negative in C++, so n is added and the remainder taken
    // again: with 3 paths, shot 7 picks entry 1 and shot -1 picks entry 2.
    return load(paths[static_cast<std::size_t>(((shots % n) + n) % n)]);
}

TargetTemplate TargetProvider::GetTargetTemplate() {
    return load(targetTemplate);
}

TargetTemplate TargetProvider::GetMoveTargetTemplate() {
    return load(moveTargetTemplate);
}

float TargetProvider::GetTargetDist() const {
    return RoundTargetDist(MatchData());
}

// Static and fed by the given match alone, so it works without a provider in the scene.
float TargetProvider::RoundTargetDist(const GameData& g) {
    const int r = g.currentRoundNum();
    switch (g.gameMode) {
        case VelaGameMode::single:
            // The bonus test comes first because a pile stands at a fixed distance, whatever the
            // season's curve says. Dual games have no such case.
            return g.IsBonusRound() ? VelaConst::bonusPileDist : seasonDistance(g.currentSingleSeason(), r);
        case VelaGameMode::dual:
            return seasonDistance(g.currentDualSeason(), r);
        case VelaGameMode::hunting:
            return g.IsBonusRound() ? VelaConst::bonusPileDist : seasonDistance(g.currentHuntingSeason(), r);
        case VelaGameMode::friend_:
            return kFriendDistance;
        default:
            return kOtherDistance;
    }
}

void TargetProvider::ClearAllTarget() {
    // A tagged object directly under another tagged one is skipped, as it goes with its parent.
    // Destruction waits for the frame's end, so until then the old target can still exist beside
    // the new one.
    for (eng::GameObject* root : eng::GameObject::FindGameObjectsWithTag(kTargetMasterTag))
        if (!root->transform().parent() || root->transform().parent()->gameObject().tag() != kTargetMasterTag)
            eng::Destroy(root);
}

eng::GameObject* TargetProvider::place(const TargetTemplate& templ, glm::vec3 offset,
                                       bool worldRotationFree) {
    // Nothing is placed and currentTarget is not changed, though the callers have already cleared
    // the field.
    if (!templ) return nullptr;
    eng::GameObject* anchor = eng::GameObject::FindWithTag(kGameAnchorTag);
    eng::GameObject& copy = templ->Instantiate();
    // Asleep while placed, so what wakes it (a mover's distance, a face's instance) sees where
    // it stands.
    copy.SetActive(false);
    eng::Transform& t = copy.transform();
    if (anchor) {
        eng::Transform& a = anchor->transform();
        // The offset is given in the anchor's axes: (0, 0, 30) lands 30 units along its forward
        // direction, wherever it faces.
        t.setPosition(a.position() + a.TransformDirection(offset));
        // With worldRotationFree the copy keeps the world's axes even under a turned anchor;
        // otherwise it turns with the anchor.
        t.setRotation(worldRotationFree ? glm::quat(1, 0, 0, 0) : a.rotation());
        t.SetParent(&a, true);
    } else {
        t.setPosition(offset);
        t.setRotation(glm::quat(1, 0, 0, 0));
    }
    // Local scale is relative to the parent, so it is set once the anchor is the parent.
    t.setLocalScale({1, 1, 1});
    copy.SetActive(true);
    // Set after waking, so it has the last word over a component that names itself the current
    // target as it is enabled.
    MatchData().currentTarget = &t;
    return &copy;
}

void TargetProvider::TargetNormalReset() {
    // Up to 2 units to either side of the axis, drawn anew for each standing target.
    const float x = eng::Rng::shared().range(-kLateralSpread, kLateralSpread);
    const float d = GetTargetDist();
    // Clearing must come before placing: afterwards the tag search could find the new copy and
    // destroy it too.
    ClearAllTarget();
    place(GetTargetTemplate(), {x, 0, d}, true);
}

void TargetProvider::TargetMoverResest() {
    const float d = GetTargetDist();
    ClearAllTarget();
    // No sideways draw here, since TargetMover supplies the horizontal movement itself.
    place(GetMoveTargetTemplate(), {0, 0, d}, true);
}

void TargetProvider::TargetReset() {
    if (MatchData().IsMoveTargetRound())
        TargetMoverResest();
    else
        TargetNormalReset();
}

// Returns -1 for an empty list. The result indexes the list directly, so the upper end of range
// has to stay exclusive.
int TargetProvider::PileIndex(int seed, int count) {
    if (count <= 0) return -1;
    // A generator of its own makes the draw depend on the seed alone and leaves the shared one
    // undisturbed. Going through 32 bits first turns a seed of -1 into 4294967295 instead of a
    // sign-extended 64-bit value.
    eng::Rng rng(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    return rng.range(0, count);
}

void TargetProvider::BonusPilesReset() {
    ClearAllTarget();
    const GameData& g = MatchData();
    // Round 2, season 1, shot 3 gives 2 + 6 + 3 = 11. Round 3, shot 2 of that season gives 11 as
    // well and so the same pile.
    const int seed = g.currentRoundNum() + g.currentSeasonNum() * 6 + g.currentShotCount;
    const int index = PileIndex(seed, static_cast<int>(bonusTargetTemplates.size()));
    // With no piles listed the field stays empty, as it was cleared above.
    if (index < 0) return;
    // Local (0, 0, 20) under the anchor, turned with it.
    place(load(bonusTargetTemplates[static_cast<std::size_t>(index)]), {0, 0, VelaConst::bonusPileDist},
          false);
}

bool TargetFriendProvider::animals() const {
    DataClass* data = DataClass::Instance();
    // If the data or the user is missing, the game is played on faces.
    return data && data->userData() && data->userData()->friendGameData.targetType == 1;
}

TargetTemplate TargetFriendProvider::GetTargetTemplate() {
    // The call names the base class on purpose: a plain virtual call would come back here without
    // end.
    return animals() ? byShot(targetAnimalTemplates) : TargetProvider::GetTargetTemplate();
}

TargetTemplate TargetFriendProvider::GetMoveTargetTemplate() {
    return animals() ? byShot(moveTargetAnimalTemplates) : TargetProvider::GetMoveTargetTemplate();
}

// The resets are registered on the base only; through the virtual template getters they still pick
// the derived provider's targets.
void describe(eng::TypeBuilder<TargetProvider>& t) {
    t.name("TargetProvider");
    t.field("targetTemplate", &TargetProvider::targetTemplate);
    t.field("moveTargetTemplate", &TargetProvider::moveTargetTemplate);
    t.field("bonusTargetTemplates", &TargetProvider::bonusTargetTemplates);
    t.method("Instance", &TargetProvider::Instance);
    t.method("TargetReset", &TargetProvider::TargetReset);
    t.method("BonusPilesReset", &TargetProvider::BonusPilesReset);
    t.method("ClearAllTarget", &TargetProvider::ClearAllTarget);
    t.method("GetTargetDist", &TargetProvider::GetTargetDist);
}

void describe(eng::TypeBuilder<TargetAnimalProvider>& t) {
    t.name("TargetAnimalProvider").base<TargetProvider>();
    t.field("targetAnimalTemplates", &TargetAnimalProvider::targetAnimalTemplates);
    t.field("moveTargetAnimalTemplates", &TargetAnimalProvider::moveTargetAnimalTemplates);
}

// The lists share their names with the animal provider's but are separate members, since neither
// class derives from the other.
void describe(eng::TypeBuilder<TargetFriendProvider>& t) {
    t.name("TargetFriendProvider").base<TargetProvider>();
    t.field("targetAnimalTemplates", &TargetFriendProvider::targetAnimalTemplates);
    t.field("moveTargetAnimalTemplates", &TargetFriendProvider::moveTargetAnimalTemplates);
}

}  // namespace game
