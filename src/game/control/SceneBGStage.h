#pragma once
// Showing a field in the running scene: the scenery goes under the object tagged "BGAnchor"
// and the lighting into the active scene's settings, where the renderer reads them
// ("ambientLight"; the lightmap set as "lightmaps" and "lightmapsMode", kept for a renderer
// that bakes light: ours shades by the sun and the ambient colour alone).

#include "game/content/BGOriginalData.h"

namespace eng {
class Scene;
}

namespace game {

class SceneBGStage : public BGStage {
public:
    // The scene whose settings are written; the engine's active one when null.
    explicit SceneBGStage(eng::Scene* scene = nullptr) : scene_(scene) {}

    bool HasTaggedObject(const std::string& tag) override;
    void FillTaggedObject(const std::string& tag, const std::string& templateName) override;
    void SetLightmapsNonDirectional() override;
    void SetLightmaps(const std::vector<LightmapData>& lightmaps) override;
    void SetAmbientColor(const std::array<float, 4>& rgba) override;

    static constexpr const char* kAmbientSetting = "ambientLight";
    static constexpr const char* kLightmapsSetting = "lightmaps";
    static constexpr const char* kLightmapsModeSetting = "lightmapsMode";

private:
    eng::Scene& scene() const;
    eng::Scene* scene_;
};

}  // namespace game
