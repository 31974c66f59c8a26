#pragma once
// Stand-in art for every asset the content names, until real art exists: item, showcase and
// field templates, lightmap textures and sprite images, made in code from the art sheet
// (data/art) and the content records, and provided to Resources under the asset's own path
// (AssetPaths.h). A real file at a path still wins. Bow strings and gloves use their real
// material files. Everything is made on demand and the same on every run.

#include <cstddef>

#include "engine/scene/Component.h"
#include "game/content/ContentFolder.h"

namespace eng {
class Resources;
}

namespace game {

// Provides the stand-ins of `content`'s assets; installing again replaces them with the same.
// Returns how many were provided. A missing or malformed art sheet is a DataError.
std::size_t installStandInArt(eng::Resources& resources, const ContentFolder& content);

// The content registered so far (the start scene's loaders), as a folder of records.
ContentFolder RegisteredContent();

// Placed in the start scene after the content loaders: installs the stand-ins of the
// registered content at creation. A broken art sheet is logged and leaves the assets missing.
class StandInArtLoader : public eng::Component {
public:
    // Where to install; the data folder unless a test says otherwise.
    void useResources(eng::Resources& resources) { resources_ = &resources; }
    std::size_t installed() const { return installed_; }

protected:
    void onCreate() override;

private:
    eng::Resources* resources_ = nullptr;
    std::size_t installed_ = 0;
};

void describe(eng::TypeBuilder<StandInArtLoader>& t);
// Registers the art module's components.
void registerArtTypes();

}  // namespace game
