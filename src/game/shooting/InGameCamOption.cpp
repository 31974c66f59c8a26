/*
 * Shows and flips the arrow camera setting, redrawing the switch from the stored value after each
 * press.
 */
#include "game/shooting/InGameCamOption.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/profile/SettingData.h"
#include "game/shooting/MatchLink.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {
constexpr const char* kSetting = "flyAnimDisplay";
}

void InGameCamOption::onEnable() {
    UpdateUI();
}

void InGameCamOption::UpdateUI() {
    VelaTabSelect* tab = camOpTab.get();
    if (!tab) return;
    // Bonus rounds come first, so the stored setting is not consulted there.
    if (MatchData().IsBonusRound()) {
        tab->TabSelect(VelaTab::kNone);
        return;
    }
    const SettingData* settings = SettingData::Instance();
    // Zero or less picks tab 1; without settings tab 0 is shown.
    tab->TabSelect(settings && settings->flyAnimDisplay <= 0 ? 1 : 0);
}

void InGameCamOption::ButtonAct_Toggle() {
    if (SettingData* settings = SettingData::Instance()) {
        // Values other than 0 and 1 fall back into the pair: 5 becomes 0, and -1 becomes 1.
        settings->flyAnimDisplay = settings->flyAnimDisplay <= 0 ? 1 : 0;
        settings->SaveSetting();
        settings->OnSettingChange.doAction(kSetting);
    }
    UpdateUI();
}

void describe(eng::TypeBuilder<InGameCamOption>& t) {
    t.name("InGameCamOption");
    t.field("camOpTab", &InGameCamOption::camOpTab);
    t.method("UpdateUI", &InGameCamOption::UpdateUI);
    t.method("ButtonAct_Toggle", &InGameCamOption::ButtonAct_Toggle);
}

}  // namespace game
