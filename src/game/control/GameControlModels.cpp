// The player's character models: the third-person one under "PlayerModelAnchor" and the
// first-person one under "1stModelAnchor", both from the equipped character item.
#include "engine/fsm/FsmHosts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ItemOriginalData.h"
#include "game/control/GameControl.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/shooting/CamRigParts.h"
#include "game/shop/ShopParts.h"

namespace game {

namespace {

const ItemOriginalData* character() {
    const DataClass* data = DataClass::Instance();
    const UserData* profile = data ? data->userData() : nullptr;
    return profile ? profile->GetEquippedItem(ItemType::character) : nullptr;
}

// Fills the anchor with the character's model; null without the anchor, the item or the model.
eng::GameObject* fillModel(const char* anchorTag, bool firstPerson) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag(anchorTag);
    const ItemOriginalData* item = character();
    if (!anchor || !item) return nullptr;
    // The third-person model is reused when it is the same one; the first-person one is made anew.
    return shopparts::fillWithTemplate(anchor->transform(),
                                       firstPerson ? item->resItem1stTemplate : item->resItemTemplate,
                                       !firstPerson);
}

void animate(eng::GameObject* model, const std::string& state) {
    if (model) PlayRigAnimation(*model, state);
}

void disableChildren(const char* anchorTag) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag(anchorTag);
    if (!anchor) return;
    const eng::Transform& t = anchor->transform();
    for (std::size_t i = 0; i < t.childCount(); ++i)
        t.GetChild(i).gameObject().SetActive(false);
}

GameData* match() {
    DataClass* data = DataClass::Instance();
    return data ? &data->gameData : nullptr;
}

}  // namespace

void GameControl::EnablePlayerModel() {
    if (!eng::GameObject::FindWithTag(kPlayerModelAnchorTag)) return;
    eng::GameObject* model = fillModel(kPlayerModelAnchorTag, false);
    if (GameData* g = match()) g->currentPlayerModel = model;
}

void GameControl::UpdatePlayerModel() {
    EnablePlayerModel();
    if (GameData* g = match())
        if (eng::GameObject* model = g->currentPlayerModel.get()) model->SendMessage("Refresh");
}

void GameControl::AnimatePlayerModel(const std::string& animState) {
    if (GameData* g = match()) animate(g->currentPlayerModel.get(), animState);
}

void GameControl::DisablePlayerModel() {
    disableChildren(kPlayerModelAnchorTag);
}

void GameControl::Enable1stModel() {
    if (!eng::GameObject::FindWithTag(k1stModelAnchorTag)) return;
    eng::GameObject* model = fillModel(k1stModelAnchorTag, true);
    if (GameData* g = match()) g->current1stModel = model;
}

void GameControl::Animate1stModel(const std::string& animState) {
    if (GameData* g = match()) animate(g->current1stModel.get(), animState);
}

void GameControl::Disable1stModel() {
    disableChildren(k1stModelAnchorTag);
}

}  // namespace game
