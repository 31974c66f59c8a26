#pragma once
// The table of named images: each is its name, its file under the data folder and the texture
// read from it, ready to draw. The name of a listed file is the file name without folders and
// extension ("images/coins/goldBig.png" is "goldBig"); a name that is not listed is looked for
// as sprites/<name>.png among the resources (a file or a stand-in) when first asked for. The
// first provider is the instance; a second one removes itself.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {
class Resources;
}

namespace game {

struct Sprite {
    std::string name;
    std::string path;
    // Null when the file cannot be read as an image (logged).
    std::shared_ptr<const eng::Texture> texture;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteProvider : public eng::Component {
public:
    static eng::Ref<SpriteProvider> instance;
    static SpriteProvider* Instance() { return instance.get(); }

    // Image files (data-folder paths) entered at creation.
    std::vector<std::string> preparedSprite;
    std::map<std::string, SpritePtr> spriteStock;

    // Where images are read from; the data folder unless a test says otherwise.
    void useResources(eng::Resources& resources) { resources_ = &resources; }

    // Null when no image has that name, listed or among the resources.
    SpritePtr GetSprite(const std::string& name);
    // The same for the last part of a path ("ui/icons/goldBig" finds "goldBig").
    SpritePtr GetSpriteIgnorePath(const std::string& path);
    // Replaces an earlier image of the same name; an image without a name is refused.
    void InsertSprite(const SpritePtr& sprite);

    // The image of a file; its texture is null when the file cannot be read (logged).
    static SpritePtr spriteOfFile(const std::string& path, eng::Resources& resources);
    // "sprites/<name>.png": where an image that is not listed is looked for.
    static std::string spritePath(const std::string& name);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    eng::Resources& resources() const;

    eng::Resources* resources_ = nullptr;
};

void describe(eng::TypeBuilder<SpriteProvider>& t);

}  // namespace game
