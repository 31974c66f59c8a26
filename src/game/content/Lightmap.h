#pragma once
// Lightmap records. A field's scenery is lit by one baked lightmap texture; the renderers of
// a scenery template remember where in that texture they sit, so an instance created at run
// time can be pointed at the lightmap the field installed.

#include <array>
#include <string>
#include <vector>

namespace game {

// One entry of the scene's lightmap set: texture names of the colour and direction maps.
struct LightmapData {
    std::string lightmapColor;
    std::string lightmapDir;

    bool operator==(const LightmapData&) const = default;
};

// Where one renderer of a scenery samples its lightmap.
struct LightRenderInfo {
    std::string render;                                    // the renderer, by its path in the template
    std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};  // scale x, y, offset x, y
};

// What a renderer needs to be told to use a lightmap; the renderer implements it.
class LightmapReceiver {
public:
    virtual ~LightmapReceiver() = default;
    virtual void SetLightmapIndex(const std::string& render, int index) = 0;
    virtual void SetLightmapScaleOffset(const std::string& render,
                                        const std::array<float, 4>& scaleOffset) = 0;
};

// The lightmap placement of a scenery template's renderers.
struct VelaLightmap {
    int lightmapIndex = 0;
    std::vector<LightRenderInfo> lightmapRenderInfo;

    // Points every recorded renderer, in order, at lightmap lightmapIndex with its scale and
    // offset. Run whenever the component is enabled.
    void ApplyLightMapInfo(LightmapReceiver& renderers) const;
    // Empties the recorded list; recording it again is an authoring step.
    void GrabLightmapRenderInfo() { lightmapRenderInfo.clear(); }
};

}  // namespace game
