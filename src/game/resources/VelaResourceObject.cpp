/*
 * Turns authored editor paths into resource paths and reads sprites through them.
 */
#include "game/resources/VelaResourceObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

std::optional<std::string> SSprite::Path() const {
    if (spriteAssetPath.empty()) return std::nullopt;
    std::string path = spriteAssetPath;
    const std::string root = kResourceRootFolder;
    // Each cut is made only where it matches: "data/ui/a.jpg" becomes "ui/a.jpg", and "ui/a.png"
    // without the root folder becomes "ui/a".
    if (path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
    const std::string png = ".png";
    if (path.size() >= png.size() && path.compare(path.size() - png.size(), png.size(), png) == 0)
        path.erase(path.size() - png.size());
    return path;
}

SpritePtr SSprite::GetSprite() const {
    auto path = Path();
    if (!path) return nullptr;
    // An image already cached is used, but a fresh read is not stored. A path cached as another
    // kind can come back without a sprite, which gives null.
    VelaResourcePtr loaded = VelaResources::LoadTemporary(*path, VelaResourceType::Image);
    return loaded ? loaded->sprite : nullptr;
}

void describe(eng::TypeBuilder<VelaResourceObject>& t) {
    t.name("VelaResourceObject");
    t.field("type", &VelaResourceObject::type);
    t.field("assetPath", &VelaResourceObject::assetPath);
    t.field("path", &VelaResourceObject::path);
}

void describe(eng::TypeBuilder<SSprite>& t) {
    t.name("SSprite");
    t.field("spriteAssetPath", &SSprite::spriteAssetPath);
}

void describe(eng::TypeBuilder<SSpritedName>& t) {
    t.name("SSpritedName").base<SSprite>();
    t.field("spriteName", &SSpritedName::spriteName);
}

void describe(eng::TypeBuilder<SSpritedNameVal>& t) {
    t.name("SSpritedNameVal").base<SSpritedName>();
    t.field("val", &SSpritedNameVal::val);
}

}  // namespace game
