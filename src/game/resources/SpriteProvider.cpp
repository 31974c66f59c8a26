#include "game/resources/SpriteProvider.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/resources/SceneSingleton.h"

namespace game {

eng::Ref<SpriteProvider> SpriteProvider::instance;

void SpriteProvider::onCreate() {
    if (!claimSceneInstance(instance, this)) return;
    for (const auto& path : preparedSprite)
        InsertSprite(spriteOfFile(path));
}

void SpriteProvider::onDestroy() {
    if (instance.get() == this) instance.reset();
}

SpritePtr SpriteProvider::spriteOfFile(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(path).stem().string();
    sprite->path = path;
    return sprite;
}

SpritePtr SpriteProvider::GetSprite(const std::string& name) const {
    auto found = spriteStock.find(name);
    return found == spriteStock.end() ? nullptr : found->second;
}

SpritePtr SpriteProvider::GetSpriteIgnorePath(const std::string& path) const {
    auto slash = path.find_last_of('/');
    return GetSprite(slash == std::string::npos ? path : path.substr(slash + 1));
}

void SpriteProvider::InsertSprite(const SpritePtr& sprite) {
    if (!sprite || sprite->name.empty()) {
        eng::log::error("sprite provider: an image without a name is not entered");
        return;
    }
    spriteStock[sprite->name] = sprite;
}

void describe(eng::TypeBuilder<SpriteProvider>& t) {
    t.name("SpriteProvider");
    t.field("preparedSprite", &SpriteProvider::preparedSprite);
    t.method("Instance", &SpriteProvider::Instance);
}

}  // namespace game
