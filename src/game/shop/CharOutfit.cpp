/*
 * Dresses a character from the profile's equipped items: bow, arrow and quiver models are placed
 * at their attachment points, while the glove only changes a material on the existing hand.
 * Creation resolves the points before the first update needs them. UpdateOutfit handles the items
 * one by one, so a missing item or point skips that piece and not the others.
 */
#include "game/shop/CharOutfit.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ItemOriginalData.h"
#include "game/match/DataClass.h"
#include "game/profile/UserData.h"
#include "game/shop/BowOutfit.h"
#include "game/shop/ShopParts.h"

namespace game {

namespace {

void findPoint(eng::Ref<eng::Transform>& point, eng::Transform& root, const char* name) {
    // A point set in the scene wins over the search by name.
    if (!point) point = shopparts::findByName(root, name);
}

}  // namespace

void CharOutfit::onCreate() {
    findPoint(bowPoint, transform(), kBowPoint);
    findPoint(arrowPoint, transform(), kArrowPoint);
    findPoint(quiverPoint, transform(), kQuiverPoint);
    if (!gloveRenderer)
        if (eng::Transform* hand = shopparts::findByName(transform(), kGloveHand)) gloveRenderer = &hand->gameObject();
}

void CharOutfit::onEnable() {
    if (DataClass::Instance()) UpdateOutfit();
}

void CharOutfit::UpdateOutfit() {
    UserData* profile = shopparts::liveProfile();
    if (!profile) return;
    if (const ItemOriginalData* bow = profile->GetEquippedItem(ItemType::bow); bow && bowPoint)
        if (eng::GameObject* model = shopparts::fillWithTemplate(*bowPoint, bow->resItemTemplate)) {
            // An outfit already on the model is refreshed explicitly, while one added here is left
            // to dress the string from its own onEnable.
            model->transform().setLocalScale(glm::vec3(bowScale));
            // The shot's string binding needs the bow to carry its outfit.
            if (auto* outfit = model->GetComponent<BowOutfit>())
                outfit->UpdateOutfit();
            else
                model->AddComponent<BowOutfit>();
        }
    // arrowObj takes whatever the fill returns, so it follows the newest arrow model.
    if (const ItemOriginalData* arrow = profile->GetEquippedItem(ItemType::arrow); arrow && arrowPoint)
        arrowObj = shopparts::fillWithTemplate(*arrowPoint, arrow->resItemTemplate);
    if (const ItemOriginalData* quiver = profile->GetEquippedItem(ItemType::quiver); quiver && quiverPoint)
        shopparts::fillWithTemplate(*quiverPoint, quiver->resItemTemplate);
    const ItemOriginalData* glove = profile->GetEquippedItem(ItemType::glove);
    // This return ends the whole method, so the glove has to stay the last piece; a step added
    // below it would be skipped for a character without one.
    if (!gloveRenderer || !glove) return;
    auto slots = gloveRenderer->GetComponentsInChildren<eng::MeshRenderer>(true);
    // The number picks a renderer in the list found under the glove object, not a material slot,
    // so reordering the model's parts changes which one is dressed. With two renderers 0 and 1 are
    // accepted, and -1 or 2 leaves the glove as it is.
    if (gloveMatNumber < 0 || gloveMatNumber >= static_cast<int>(slots.size())) return;
    try {
        slots[static_cast<std::size_t>(gloveMatNumber)]->setMaterialName(glove->resItemMaterial);
    } catch (const std::exception& e) {
        eng::log::warning(gameObject().name() + ": glove material: " + e.what());
    }
}

void describe(eng::TypeBuilder<CharOutfit>& t) {
    t.name("CharOutfit");
    t.field("gloveRenderer", &CharOutfit::gloveRenderer);
    t.field("arrowPoint", &CharOutfit::arrowPoint);
    t.field("bowPoint", &CharOutfit::bowPoint);
    t.field("quiverPoint", &CharOutfit::quiverPoint);
    t.field("gloveMatNumber", &CharOutfit::gloveMatNumber);
    t.field("bowScale", &CharOutfit::bowScale);
    t.method("UpdateOutfit", &CharOutfit::UpdateOutfit);
    t.method("Refresh", &CharOutfit::Refresh);
}

}  // namespace game
