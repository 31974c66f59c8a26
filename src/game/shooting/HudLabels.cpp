/*
 * Fills the match's text labels from the live match state. Each component writes when it is
 * enabled, and those with an UpdateUI can be refreshed later by calling it. Nothing here listens
 * for changes, so a label keeps its old text until then.
 */
#include "game/shooting/HudLabels.h"

#include <cstdint>
#include <string>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/VelaConst.h"
#include "game/shooting/MatchLink.h"
#include "game/ui/Dialogue.h"

namespace game {

void DistHUDUI::onEnable() {
    UpdateUI();
}

void DistHUDUI::UpdateUI() {
    if (!HasMatchData()) return;
    // Without a target the label is left as it was, not emptied.
    const eng::Transform* target = MatchData().currentTarget.get();
    if (!target) return;
    // The world z is taken as the distance itself, with no shooter's position subtracted: a target
    // at z 50 reads "50M".
    dialogue::setText(distText.get(),
                      eng::format::number(static_cast<double>(target->position().z), "0") + "M");
}

void RoundNum::onEnable() {
    if (!HasMatchData()) return;
    // The stored number counts from 0, so round 0 reads "1". It is widened to 64 bits before the 1
    // is added, so the sum cannot overflow an int.
    dialogue::setText(roundText.get(),
                      eng::format::composite("{0}", {std::int64_t{MatchData().currentRoundNum()} + 1}));
}

void BullsEyeBonusInfo::onEnable() {
    UpdateUI();
}

void BullsEyeBonusInfo::UpdateUI() {
    constexpr int bonus = VelaConst::bullsEyeBonus;
    // Written before the match check, so the bonus shows even when no match data lives.
    dialogue::setText(bullsEyeBonusText.get(), std::to_string(bonus));
    if (!HasMatchData()) return;
    const GameData& g = MatchData();
    const ScoreData* player = nullptr;
    switch (g.gameMode) {
        case VelaGameMode::single:
        case VelaGameMode::dual:
            // Hunting keeps its score in a separate record, so the mode decides whose bullseye
            // count is shown.
            player = &g.playerData;
            break;
        case VelaGameMode::hunting:
            player = &g.playerAnimalData;
            break;
        case VelaGameMode::friend_:
        case VelaGameMode::elite:
            return;
    }
    // Still null if the mode holds a value outside the listed ones; the result label then stays as
    // it is.
    if (player)
        dialogue::setText(bullsEyeBonusResultText.get(),
                          eng::format::composite(
                              "{0} x {1}", {std::int64_t{player->bullsEyeCount.get()}, std::int64_t{bonus}}));
}

void describe(eng::TypeBuilder<DistHUDUI>& t) {
    t.name("DistHUDUI");
    t.field("distText", &DistHUDUI::distText);
    t.method("UpdateUI", &DistHUDUI::UpdateUI);
}

void describe(eng::TypeBuilder<RoundNum>& t) {
    t.name("RoundNum");
    t.field("roundText", &RoundNum::roundText);
}

void describe(eng::TypeBuilder<BullsEyeBonusInfo>& t) {
    t.name("BullsEyeBonusInfo");
    t.field("bullsEyeBonusText", &BullsEyeBonusInfo::bullsEyeBonusText);
    t.field("bullsEyeBonusResultText", &BullsEyeBonusInfo::bullsEyeBonusResultText);
    t.method("UpdateUI", &BullsEyeBonusInfo::UpdateUI);
}

}  // namespace game
