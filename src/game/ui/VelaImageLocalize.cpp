/*
 * Shows the picture that belongs to the current language. onEnable subscribes UpdateUI to language
 * changes and also calls it directly, and onDisable removes the subscription. UpdateUI picks an
 * entry with entryFor, turns its name into a texture name and puts that on the image.
 */
#include "game/ui/VelaImageLocalize.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "game/content/Localization.h"
#include "game/core/RecordListField.h"
#include "game/resources/SpriteProvider.h"
#include "game/ui/Dialogue.h"

namespace game {

void VelaImageLocalize::onCreate() {
    // An image assigned in the authored data takes precedence over the one on this object.
    if (!targetImage) targetImage = gameObject().GetComponent<eng::UIImage>();
}

void VelaImageLocalize::onEnable() {
    Localization::shared().OnLanguageChange.OnAction({this, &VelaImageLocalize::UpdateUI});
    // Catches a language change that happened while the component was disabled.
    UpdateUI();
}

void VelaImageLocalize::onDisable() {
    Localization::shared().OnLanguageChange.removeOnAction({this, &VelaImageLocalize::UpdateUI});
}

// The first entry doubles as the fallback, so the order of sprLocal matters. The pointer refers
// into that list and is valid only until it changes.
const LocalSprite* VelaImageLocalize::entryFor(const std::string& language) const {
    if (sprLocal.empty()) return nullptr;
    for (const LocalSprite& entry : sprLocal)
        if (Localization::SameLanguage(entry.localCode, language)) return &entry;
    return &sprLocal.front();
}

std::string VelaImageLocalize::textureOf(const std::string& spr) {
    return dialogue::textureOf(spr);
}

void VelaImageLocalize::UpdateUI() {
    eng::UIImage* image = targetImage.get();
    if (!image) {
        eng::log::error(gameObject().name() + ": VelaImageLocalize has no image to show");
        return;
    }
    const LocalSprite* entry = entryFor(Localization::shared().language());
    // With an empty list the image keeps the picture it already has.
    if (!entry) return;
    image->texture = textureOf(entry->spr);
    // Comes after the texture is set, so that the size is taken from the new picture.
    if (!image->preserveAspect) image->SetNativeSize();
}

void describe(eng::TypeBuilder<LocalSprite>& t) {
    t.name("LocalSprite");
    t.field("localCode", &LocalSprite::localCode);
    t.field("spr", &LocalSprite::spr);
}

void describe(eng::TypeBuilder<VelaImageLocalize>& t) {
    t.name("VelaImageLocalize");
    RecordListField(t, "sprLocal", &VelaImageLocalize::sprLocal);
    t.field("targetImage", &VelaImageLocalize::targetImage);
    t.method("UpdateUI", &VelaImageLocalize::UpdateUI);
}

}  // namespace game
