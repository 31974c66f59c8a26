#include "game/control/SceneBGStage.h"

#include <glm/vec4.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/shop/ShopParts.h"

namespace game {

eng::Scene& SceneBGStage::scene() const {
    return scene_ ? *scene_ : eng::Engine::current().world().activeScene();
}

bool SceneBGStage::HasTaggedObject(const std::string& tag) {
    return eng::GameObject::FindWithTag(tag) != nullptr;
}

void SceneBGStage::FillTaggedObject(const std::string& tag, const std::string& templateName) {
    eng::GameObject* anchor = eng::GameObject::FindWithTag(tag);
    if (!anchor) return;
    // A fresh instance every time: the field before is removed whatever it was. A missing
    // scenery is logged there and leaves the anchor empty.
    shopparts::fillWithTemplate(anchor->transform(), templateName, false);
}

void SceneBGStage::SetLightmapsNonDirectional() {
    scene().setSetting(kLightmapsModeSetting, "nonDirectional");
}

void SceneBGStage::SetLightmaps(const std::vector<LightmapData>& lightmaps) {
    eng::Value::List colours;
    for (const LightmapData& map : lightmaps)
        colours.emplace_back(map.lightmapColor);
    scene().setSetting(kLightmapsSetting, std::move(colours));
}

void SceneBGStage::SetAmbientColor(const std::array<float, 4>& rgba) {
    scene().setSetting(kAmbientSetting, glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]));
}

}  // namespace game
