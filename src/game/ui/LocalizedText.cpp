/*
 * Keeps a label in the current language by listening to the shared Localization only while
 * enabled.
 */
#include "game/ui/LocalizedText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"

namespace game {

void LocalizedText::onCreate() {
    if (!label) label = gameObject().GetComponent<eng::Text>();
}

void LocalizedText::onEnable() {
    Localization::shared().OnLanguageChange.OnAction({this, &LocalizedText::UpdateUI});
    // Catches up with a language change missed while disabled.
    UpdateUI();
}

void LocalizedText::onDisable() {
    // Names the same object and method as onEnable, so that the event no longer calls this
    // component.
    Localization::shared().OnLanguageChange.removeOnAction({this, &LocalizedText::UpdateUI});
}

void LocalizedText::UpdateUI() {
    // An empty key leaves the authored text alone.
    if (eng::Text* text = label.get(); text && !key.empty()) text->text = Localization::shared().get(key);
}

void describe(eng::TypeBuilder<LocalizedText>& t) {
    t.name("LocalizedText");
    t.field("key", &LocalizedText::key);
    t.field("label", &LocalizedText::label);
    t.method("UpdateUI", &LocalizedText::UpdateUI);
}

}  // namespace game
