/*
 * Shows a tab selection through colours and textures, written directly with no tween. VelaTab's
 * walk calls the hooks: three variants restyle each entry as it turns on or off, while the fourth
 * puts the chosen picture on one shared image. Indexes outside the list and entries that are gone
 * are skipped.
 */
#include "game/ui/VelaTabVariants.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaImageLocalize.h"

namespace game {

namespace {
template <typename T>
eng::GameObject* objectOf(const std::vector<eng::Ref<T>>& list, int num) {
    // The lists hold components, so the owning object is reached through the entry, which must be
    // checked first. After kNone or kAll the result is null.
    T* entry = tabEntry(list, num);
    return entry ? &entry->gameObject() : nullptr;
}
}  // namespace

eng::GameObject* VelaTabColorSelect::GetCurrentTabObject() {
    return objectOf(tabs, currentTabs);
}
void VelaTabColorSelect::ActivateEntity(int num) {
    // Replaces the whole colour, alpha included, so a tint set elsewhere lasts only until the next
    // selection.
    if (eng::UIImage* image = tabEntry(tabs, num)) image->color = activeColor;
}
void VelaTabColorSelect::DeactivateEntity(int num) {
    if (eng::UIImage* image = tabEntry(tabs, num)) image->color = deactieColor;
}

eng::GameObject* VelaTabTextColorSelect::GetCurrentTabObject() {
    return objectOf(tabs, currentTabs);
}
void VelaTabTextColorSelect::ActivateEntity(int num) {
    if (eng::Text* label = tabEntry(tabs, num)) label->color = activeColor;
}
void VelaTabTextColorSelect::DeactivateEntity(int num) {
    if (eng::Text* label = tabEntry(tabs, num)) label->color = deactieColor;
}

eng::GameObject* VelaTabImageSelect::GetCurrentTabObject() {
    return objectOf(tabs, currentTabs);
}
// All entries share one active and one inactive picture, and only the texture is assigned here,
// not the size.
void VelaTabImageSelect::ActivateEntity(int num) {
    if (eng::UIImage* image = tabEntry(tabs, num))
        image->texture = VelaImageLocalize::textureOf(activeSprite);
}
void VelaTabImageSelect::DeactivateEntity(int num) {
    if (eng::UIImage* image = tabEntry(tabs, num))
        image->texture = VelaImageLocalize::textureOf(deactieSprite);
}

// Only activation writes the image here, so selecting none keeps the last picture, and
// TabAllActive ends on the last entry's.
void VelaTabSpriteSelect::ActivateEntity(int num) {
    eng::UIImage* image = targetSprite.get();
    // The range is checked here because the entry goes straight to textureOf instead of through
    // tabEntry.
    if (!image || num < 0 || num >= static_cast<int>(tabs.size())) return;
    image->texture = VelaImageLocalize::textureOf(tabs[static_cast<std::size_t>(num)]);
}

void describe(eng::TypeBuilder<VelaTabColorSelect>& t) {
    using V = VelaTabColorSelect;
    t.name("VelaTabColorSelect").base<VelaTab>();
    t.field("tabs", &V::tabs);
    t.field("activeColor", &V::activeColor);
    t.field("deactieColor", &V::deactieColor);
}

void describe(eng::TypeBuilder<VelaTabTextColorSelect>& t) {
    using V = VelaTabTextColorSelect;
    t.name("VelaTabTextColorSelect").base<VelaTab>();
    t.field("tabs", &V::tabs);
    t.field("activeColor", &V::activeColor);
    t.field("deactieColor", &V::deactieColor);
}

void describe(eng::TypeBuilder<VelaTabImageSelect>& t) {
    using V = VelaTabImageSelect;
    t.name("VelaTabImageSelect").base<VelaTab>();
    t.field("tabs", &V::tabs);
    t.field("activeSprite", &V::activeSprite);
    t.field("deactieSprite", &V::deactieSprite);
}

void describe(eng::TypeBuilder<VelaTabSpriteSelect>& t) {
    using V = VelaTabSpriteSelect;
    t.name("VelaTabSpriteSelect").base<VelaTab>();
    // Holds the pictures to choose from, unlike the other variants, whose tabs are the components
    // being restyled.
    t.field("tabs", &V::tabs);
    t.field("targetSprite", &V::targetSprite);
}

}  // namespace game
