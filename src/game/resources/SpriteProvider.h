#pragma once
// The table of named images. Until a renderer draws them, an image is the record of its name
// and its file under the data folder; the name is the file name without folders and extension
// ("images/coins/goldBig.png" is "goldBig"). The first provider is the instance; a second one
// removes itself.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

struct Sprite {
    std::string name;
    std::string path;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteProvider : public eng::Component {
public:
    static eng::Ref<SpriteProvider> instance;
    static SpriteProvider* Instance() { return instance.get(); }

    // Image files (data-folder paths) entered at creation.
    std::vector<std::string> preparedSprite;
    std::map<std::string, SpritePtr> spriteStock;

    // Null when no image has that name.
    SpritePtr GetSprite(const std::string& name) const;
    // The same for the last part of a path ("ui/icons/goldBig" finds "goldBig").
    SpritePtr GetSpriteIgnorePath(const std::string& path) const;
    // Replaces an earlier image of the same name; an image without a name is refused.
    void InsertSprite(const SpritePtr& sprite);

    static SpritePtr spriteOfFile(const std::string& path);

protected:
    void onCreate() override;
    void onDestroy() override;
};

void describe(eng::TypeBuilder<SpriteProvider>& t);

}  // namespace game
