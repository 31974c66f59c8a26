/*
 * Edits the friend settings in place in the live profile. Each button handler writes one setting
 * and then redraws the tabs from the stored values, so what is shown follows the profile and not
 * the tap. Enabling redraws everything. The handlers do not save; that is left to onDisable, which
 * covers all changes made while the chooser was open.
 */
#include "game/screens/FriendEnvSelect.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/shop/ShopParts.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {
// Points into the live profile, or is null when there is none. Callers ask again on each call
// instead of keeping the pointer, so each of them has to handle null.
FriendGameData* settings() {
    UserData* profile = shopparts::liveProfile();
    return profile ? &profile->friendGameData : nullptr;
}

// One holder may carry several tab components, and all of them must get the same number to stay in
// step.
void selectAll(const eng::Ref<eng::GameObject>& holder, int num) {
    if (!holder) return;
    for (VelaTab* tab : holder->GetComponents<VelaTab>()) tab->TabSelect(num);
}
}  // namespace

void FriendEnvSelect::onEnable() {
    Refresh();
}

void FriendEnvSelect::onDisable() {
    if (DataClass* data = DataClass::Instance()) data->SaveUserData();
}

void FriendEnvSelect::Refresh() {
    FriendGameData* friends = settings();
    if (!friends) return;
    // Opening scrolls to the stored field, which may lie outside the view. SelectField passes
    // false, since the tapped slot is already under the player's finger and the row should not
    // jump.
    ShowFields(friends->bgId, true);
    refreshTabs();
}

void FriendEnvSelect::refreshTabs() {
    FriendGameData* friends = settings();
    if (!friends) return;
    selectAll(targetTabObj, friends->targetType);
    // Movement is a yes/no setting, so it shows or hides one object where the others pick a tab.
    ShowObject(targetMoveTurnObj, friends->movementFlag);
    selectAll(targetSizeTabObj, friends->targetSize);
    selectAll(windStrengthTabObj, friends->windStrength);
}

void FriendEnvSelect::ButtonAct_TargetType(int num) {
    if (FriendGameData* friends = settings()) friends->targetType = num;
    refreshTabs();
}

void FriendEnvSelect::ButtonAct_TargetMoveToggle() {
    if (FriendGameData* friends = settings()) friends->movementFlag = !friends->movementFlag;
    refreshTabs();
}

void FriendEnvSelect::ButtonAct_TargetSize(int num) {
    if (FriendGameData* friends = settings()) friends->targetSize = num;
    refreshTabs();
}

void FriendEnvSelect::ButtonAct_WindStrength(int num) {
    if (FriendGameData* friends = settings()) friends->windStrength = num;
    refreshTabs();
}

void FriendEnvSelect::SelectField(FriendFieldSlot* slot) {
    FriendGameData* friends = settings();
    // The slot checks its lock before it sends, but this method is also registered by name, so the
    // check is repeated before the profile is changed.
    if (!slot || !friends || slot->IsLocked()) return;
    friends->bgId = slot->bgId;
    ShowFields(friends->bgId, false);
}

// Parses a button's text and forwards it. When parseOption returns false, neither the setting nor
// the tabs are touched.
void FriendEnvSelect::ButtonAct_TargetTypeText(std::string num) {
    int n = 0;
    if (dialogue::parseOption(gameObject(), num, n)) ButtonAct_TargetType(n);
}

void FriendEnvSelect::ButtonAct_TargetSizeText(std::string num) {
    int n = 0;
    if (dialogue::parseOption(gameObject(), num, n)) ButtonAct_TargetSize(n);
}

void FriendEnvSelect::ButtonAct_WindStrengthText(std::string num) {
    int n = 0;
    if (dialogue::parseOption(gameObject(), num, n)) ButtonAct_WindStrength(n);
}

void describe(eng::TypeBuilder<FriendEnvSelect>& t) {
    using F = FriendEnvSelect;
    t.name("FriendEnvSelect").base<FieldChooser>();
    t.field("fieldTabObj", &F::fieldTabObj);
    t.field("targetTabObj", &F::targetTabObj);
    t.field("targetMoveTurnObj", &F::targetMoveTurnObj);
    t.field("targetSizeTabObj", &F::targetSizeTabObj);
    t.field("windStrengthTabObj", &F::windStrengthTabObj);
    // The registered name leads to the text version, so a call by name goes through the parser
    // while C++ callers use the int version.
    t.method("ButtonAct_TargetType", &F::ButtonAct_TargetTypeText);
    t.method("ButtonAct_TargetMoveToggle", &F::ButtonAct_TargetMoveToggle);
    t.method("ButtonAct_TargetSize", &F::ButtonAct_TargetSizeText);
    t.method("ButtonAct_WindStrength", &F::ButtonAct_WindStrengthText);
    t.method("SelectField", &F::SelectField);
    t.method("Refresh", &F::Refresh);
}

}  // namespace game
