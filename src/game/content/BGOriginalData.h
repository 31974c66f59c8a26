#pragma once
// One background field: its scenery, the scenery's lightmap, the picture on season buttons and
// field slots, and the ambient light while it is shown.

#include <array>
#include <string>
#include <vector>

#include "game/content/Lightmap.h"
#include "game/content/Registry.h"

namespace game {

class RecordReader;

// What showing a field needs from the running scene; the scene and the renderer provide it.
class BGStage {
public:
    virtual ~BGStage() = default;
    // Whether the scene holds an object with this tag.
    virtual bool HasTaggedObject(const std::string& tag) = 0;
    // Replaces the children of the tagged object with a fresh instance of the template.
    virtual void FillTaggedObject(const std::string& tag, const std::string& templateName) = 0;
    virtual void SetLightmapsNonDirectional() = 0;
    virtual void SetLightmaps(const std::vector<LightmapData>& lightmaps) = 0;
    virtual void SetAmbientColor(const std::array<float, 4>& rgba) = 0;
};

struct BGOriginalData {
    // The field of the friend and elite modes until the player chooses another.
    static constexpr const char* kDefaultBgId = "bg01";
    static constexpr const char* kAnchorTag = "BGAnchor";

    std::string id;
    std::string resBgTemplate;                      // scenery template
    std::string resLightmap;                        // the scenery's lightmap texture
    std::string bgSprite;                           // picture on season buttons and field slots
    std::array<float, 4> ambientColor{1, 1, 1, 1};  // r, g, b, a

    static inline RecordDict<std::string, BGOriginalData> dict;  // no list: fields are found by id

    // Shows this field: the scenery under the object tagged "BGAnchor", its lightmap and the
    // ambient colour. Does nothing when the scene has no anchor.
    void UpdateBG(BGStage& stage) const;
    // A one-entry lightmap set using the texture as its colour and direction map.
    static std::vector<LightmapData> MakeLightmapData(const std::string& texture);
    static LightmapData MakeLightmapDataSingle(const std::string& texture);

    static const BGOriginalData* Find(const std::string& id) { return FindRecord(dict, id); }
    static void ClearRegistry() { dict.clear(); }

    static BGOriginalData fromJson(RecordReader& r);
};

}  // namespace game
