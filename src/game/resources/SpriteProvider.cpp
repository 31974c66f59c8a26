/*
 * Hands out shared images by name from a stock filled with the listed files at creation and, on a
 * miss, from the resources. Both ways build the image with spriteOfFile and enter it with
 * InsertSprite, so later requests for the name are answered from the stock.
 */
#include "game/resources/SpriteProvider.h"

#include <exception>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/store/Resources.h"
#include "game/resources/SceneSingleton.h"

namespace game {

eng::Ref<SpriteProvider> SpriteProvider::instance;

void SpriteProvider::onCreate() {
    if (!claimSceneInstance(instance, this)) return;
    // A listed file that cannot be read is still entered, with a null texture, and GetSprite then
    // returns it as it is.
    for (const auto& path : preparedSprite)
        InsertSprite(spriteOfFile(path, resources()));
}

void SpriteProvider::onDestroy() { releaseSceneInstance(instance, this); }

eng::Resources& SpriteProvider::resources() const {
    return resources_ ? *resources_ : eng::Resources::shared();
}

std::string SpriteProvider::spritePath(const std::string& name) {
    return "sprites/" + name + ".png";
}

SpritePtr SpriteProvider::spriteOfFile(const std::string& path, eng::Resources& resources) {
    auto sprite = std::make_shared<Sprite>();
    // Only the last extension goes: "coin.v2.png" is named "coin.v2".
    sprite->name = std::filesystem::path(path).stem().string();
    sprite->path = path;
    try {
        sprite->texture = eng::Texture::get(path, resources);
    } catch (const std::exception& e) {
        eng::log::error(std::string("sprite provider: ") + e.what());
    }
    return sprite;
}

SpritePtr SpriteProvider::GetSprite(const std::string& name) {
    if (auto found = spriteStock.find(name); found != spriteStock.end()) return found->second;
    // Only plain names are looked up among the resources: "a/../b" must not reach other files.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return nullptr;
    const std::string path = spritePath(name);
    // Asked first, so an unknown name gives null without reaching the error log in spriteOfFile.
    if (!resources().available<eng::Texture>(path)) return nullptr;
    auto sprite = spriteOfFile(path, resources());
    // Not entered, so a later request tries the file again.
    if (!sprite->texture) return nullptr;
    InsertSprite(sprite);
    return sprite;
}

SpritePtr SpriteProvider::GetSpriteIgnorePath(const std::string& path) {
    auto slash = path.find_last_of('/');
    // A path ending in a slash leaves an empty name, which finds nothing.
    return GetSprite(slash == std::string::npos ? path : path.substr(slash + 1));
}

void SpriteProvider::InsertSprite(const SpritePtr& sprite) {
    if (!sprite || sprite->name.empty()) {
        eng::log::error("sprite provider: an image without a name is not entered");
        return;
    }
    // Holders of a replaced image keep it alive through their own shared pointer.
    spriteStock[sprite->name] = sprite;
}

void describe(eng::TypeBuilder<SpriteProvider>& t) {
    t.name("SpriteProvider");
    t.field("preparedSprite", &SpriteProvider::preparedSprite);
    t.method("Instance", &SpriteProvider::Instance);
}

}  // namespace game
