/*
 * Supplies lookups that put up with missing singletons, and the code that places an item's model
 * under an anchor. The profile and the sale rate are fetched at each call, not cached.
 * fillWithTemplate goes from a name to a template, through the provider or a file, and then to a
 * child of the anchor; when no template is found it empties the anchor.
 */
#include "game/shop/ShopParts.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/core/TransformExtension.h"
#include "game/match/DataClass.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/resources/TemplateProvider.h"

namespace game::shopparts {

UserData* liveProfile() {
    DataClass* data = DataClass::Instance();
    return data ? data->userData() : nullptr;
}

float saleRate() {
    DataClass* data = DataClass::Instance();
    return data ? data->appData.dcRate.get() : 0.0f;
}

eng::GameObject* namedObject(const std::string& name) {
    if (SceneObjectProvider* registry = SceneObjectProvider::Instance()) {
        // The first object listed wins when several share the name; a name the registry does not
        // know falls through to the scene search.
        auto objects = registry->GetObjectList(name);
        if (!objects.empty()) return objects.front();
    }
    return eng::GameObject::Find(name);
}

// Depth first, parent before children. Among duplicates, a deep match under the first child wins
// over a direct second child of that name.
eng::Transform* findByName(eng::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (eng::Transform* found = findByName(root.GetChild(i), name)) return found;
    return nullptr;
}

std::string loc(const std::string& key) {
    return Localization::shared().get(key);
}

void placeAt(eng::Transform& mark, const eng::Transform& target) {
    auto* markRect = mark.gameObject().GetComponent<eng::RectTransform>();
    auto* targetRect = target.gameObject().GetComponent<eng::RectTransform>();
    // If only one of the two has a rect, the world position is used, as an anchored position needs
    // a rect on both sides.
    if (markRect && targetRect)
        markRect->anchoredPosition = targetRect->anchoredPosition;
    else
        mark.setPosition(target.position());
}

eng::GameObject* fillWithTemplate(eng::Transform& anchor, const std::string& templateName, bool keepSame) {
    if (templateName.empty()) {
        TransformExtension::Clear(anchor);
        return nullptr;
    }
    TemplatePtr templ;
    try {
        // Without a provider the file is read directly: "showcase/bw01" becomes
        // "templates/showcase/bw01.json".
        if (TemplateProvider* provider = TemplateProvider::Instance())
            templ = provider->GetTemplateObject(templateName);
        else
            templ = eng::Template::load("templates/" + templateName + ".json");
    } catch (const std::exception& e) {
        // The exception stops here; templ stays null and the check below treats it like a plain
        // miss, adding a second warning.
        eng::log::warning(std::string("model \"") + templateName + "\": " + e.what());
    }
    if (!templ) {
        // Cleared so that the previous item's model does not pass for the one asked for.
        TransformExtension::Clear(anchor);
        eng::log::warning("no model \"" + templateName + "\" for " + anchor.gameObject().name());
        return nullptr;
    }
    return &TransformExtension::FillObject(anchor, *templ, keepSame);
}

}  // namespace game::shopparts
