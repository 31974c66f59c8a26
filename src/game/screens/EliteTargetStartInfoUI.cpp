/*
 * Fills the panel's three scores from the live profile and lets the player choose the elite field.
 * The choice is kept in the profile's bgId: SelectField writes it and Refresh reads it back, so
 * the panel holds no copy that could differ.
 */
#include "game/screens/EliteTargetStartInfoUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/profile/UserData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SelectionParts.h"
#include "game/shop/ShopParts.h"

namespace game {

void EliteTargetStartInfoUI::Refresh() {
    UserData* profile = shopparts::liveProfile();
    if (!profile) return;
    const EliteTargetGameData& elite = profile->eliteTargetGameData;
    SetLabel(totalScoreText, CountText(elite.TotalScore()));
    SetLabel(dailyScoreText, CountText(elite.DailyBestScore()));
    SetLabel(bestScoreText, CountText(elite.BestScore()));
    ShowFields(elite.bgId, true);
}

// A null slot, a locked slot or a missing profile leaves both the stored choice and the display
// unchanged.
void EliteTargetStartInfoUI::SelectField(FriendFieldSlot* slot) {
    UserData* profile = shopparts::liveProfile();
    if (!slot || !profile || slot->IsLocked()) return;
    profile->eliteTargetGameData.bgId = slot->bgId;
    ShowFields(slot->bgId, false);
}

void describe(eng::TypeBuilder<EliteTargetStartInfoUI>& t) {
    using E = EliteTargetStartInfoUI;
    t.name("EliteTargetStartInfoUI").base<FieldChooser>();
    t.field("totalScoreText", &E::totalScoreText);
    t.field("dailyScoreText", &E::dailyScoreText);
    t.field("bestScoreText", &E::bestScoreText);
    t.method("SelectField", &E::SelectField);
    t.method("Refresh", &E::Refresh);
}

}  // namespace game
