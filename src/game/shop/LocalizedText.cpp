/*
 * Writes the text of a key into a label on enabling and at each language change, with the
 * subscription held only between onEnable and onDisable.
 */
#include "game/shop/LocalizedText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"

namespace game {

void LocalizedText::onEnable() {
    if (!label) label = gameObject().GetComponent<eng::Text>();
    Localization::shared().OnLanguageChange.OnAction({this, &LocalizedText::OnLocalize});
    // Drawn at once as well, which catches up with a language change made while the caption was
    // disabled.
    OnLocalize();
}

void LocalizedText::onDisable() {
    Localization::shared().OnLanguageChange.removeOnAction({this, &LocalizedText::OnLocalize});
}

void LocalizedText::OnLocalize() {
    // An empty key leaves the label's own text in place.
    if (label && !key.empty()) label->text = Localization::shared().get(key);
}

void describe(eng::TypeBuilder<LocalizedText>& t) {
    t.name("LocalizedText");
    t.field("key", &LocalizedText::key);
    t.field("label", &LocalizedText::label);
    t.method("OnLocalize", &LocalizedText::OnLocalize);
}

}  // namespace game
