/*
 * Both match events lead to UpdateUI, which rereads the gear's option and the wind and redraws the
 * whole indicator from them, so it can be called at any time during a match. The wind's sign
 * chooses the direction and its size drives the number and the streaks' speed.
 */
#include "game/shooting/WindIndigator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/CurveKeys.h"
#include "game/ui/VelaSequenceAnims.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

constexpr glm::vec4 kReduced{1, 0.25f, 0.2f, 1};
constexpr glm::vec4 kPlain{1, 1, 1, 1};

}  // namespace

void WindIndigator::onEnable() {
    if (!HasMatchData()) return;
    wind_.Link(&GameData::OnWindChange, {this, &WindIndigator::UpdateUI});
    equip_.Link(&GameData::OnItemEquipChange, {this, &WindIndigator::UpdateUI});
    // The links report later changes only, so the present state has to be drawn once here.
    UpdateUI();
}

void WindIndigator::onDisable() {
    wind_.Unlink();
    equip_.Unlink();
}

void WindIndigator::UpdateWindOpt() {
    windOpt = MatchData().GetFinalOptionAmt(ItemOptionType::WindDecrease);
}

void WindIndigator::UpdateUI() {
    // Refreshed before the return for no wind, so windOpt is current even while the display is
    // hidden.
    UpdateWindOpt();
    const float wind = MatchData().currentWindStrength;
    eng::GameObject* display = displayAnchor.get();
    if (wind == 0) {
        if (display) display->SetActive(false);
        return;
    }
    if (display) display->SetActive(true);
    const bool towardsRight = wind > 0;
    // Positive wind mirrors the streaks in x, so one piece of artwork serves both directions.
    if (eng::Transform* streaks = windAnimAnchor.get()) streaks->setLocalScale({towardsRight ? -1 : 1, 1, 1});
    if (VelaTab* tab = directTab.get()) tab->TabSelect(towardsRight ? 1 : 0);
    if (eng::Text* label = windText.get()) {
        // The label carries no sign. A wind of -3.5 with an option of 2 shows 1.5, and an option
        // of 5 shows 0 instead of going negative.
        const float felt = std::clamp(std::abs(wind) - static_cast<float>(windOpt), 0.0f, 100.0f);
        label->text = eng::format::number(static_cast<double>(felt), "0.#");
        label->color = windOpt != 0 ? kReduced : kPlain;
    }
    // The speed follows the full wind, not the reduced figure on the label: in that example the
    // curve is read at 3.5.
    if (VelaImageSeqAnim* anim = windAnimControl.get())
        anim->animSpeed = windAnimSpeedCurve.evaluate(std::abs(wind));
}

void describe(eng::TypeBuilder<WindIndigator>& t) {
    using W = WindIndigator;
    t.name("WindIndigator");
    t.field("windText", &W::windText);
    t.field("windAnimAnchor", &W::windAnimAnchor);
    t.field("windAnimControl", &W::windAnimControl);
    t.field("displayAnchor", &W::displayAnchor);
    t.field("directTab", &W::directTab);
    CurveField(t, "windAnimSpeedCurve", &W::windAnimSpeedCurve, eng::WrapMode::Clamp);
    t.field("windOpt", &W::windOpt).notStored();
    t.method("UpdateUI", &W::UpdateUI);
    t.method("UpdateWindOpt", &W::UpdateWindOpt);
}

}  // namespace game
