/*
 * Switches a scene to one background by driving a BGStage, and passes stored lightmap settings on
 * to renderers through a LightmapReceiver.
 */
#include "game/content/BGOriginalData.h"

#include "game/content/RecordReader.h"

namespace game {

void VelaLightmap::ApplyLightMapInfo(LightmapReceiver& renderers) const {
    for (const auto& info : lightmapRenderInfo) {
        // The renderers share this one index; the scale and offset come from each entry and pick
        // that renderer's area of the texture.
        renderers.SetLightmapIndex(info.render, lightmapIndex);
        renderers.SetLightmapScaleOffset(info.render, info.lightmapScaleOffset);
    }
}

void BGOriginalData::UpdateBG(BGStage& stage) const {
    // Tested before any change, so that without an anchor the scene also keeps its present
    // lightmaps and ambient colour.
    if (!stage.HasTaggedObject(kAnchorTag)) return;
    stage.FillTaggedObject(kAnchorTag, resBgTemplate);
    stage.SetLightmapsNonDirectional();
    stage.SetLightmaps(MakeLightmapData(resLightmap));
    stage.SetAmbientColor(ambientColor);
}

std::vector<LightmapData> BGOriginalData::MakeLightmapData(const std::string& texture) {
    return {MakeLightmapDataSingle(texture)};
}

LightmapData BGOriginalData::MakeLightmapDataSingle(const std::string& texture) {
    return {texture, texture};
}

BGOriginalData BGOriginalData::fromJson(RecordReader& r) {
    BGOriginalData bg;
    bg.id = r.key("id");
    bg.resBgTemplate = r.key("resBgTemplate");
    bg.resLightmap = r.key("resLightmap");
    bg.bgSprite = r.key("bgSprite");
    std::vector<float> rgba = r.numberList("ambientColor", 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        bg.ambientColor[i] = rgba[i];
    return bg;
}

}  // namespace game
