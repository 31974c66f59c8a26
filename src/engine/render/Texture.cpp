/*
 * Finds textures by name along two paths. Names with the generated prefix are made on first use
 * and kept in a static map for the rest of the run; the others are decoded from bytes that
 * Resources loads. Both paths throw a DataError rather than return null, so callers need no null
 * check.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <map>

#include "engine/base/Errors.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/store/Resources.h"

namespace eng {

namespace {
std::uint64_t nextTextureId() {
    // Counts up from 1, so 0 is not handed out at the start; atomic, so textures constructed on
    // two threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<const Texture> builtin(std::string_view name) {
    // std::less<> lets find take the string_view without building a string first. A name that
    // fails is not stored, so asking again tries again.
    static std::map<std::string, std::shared_ptr<const Texture>, std::less<>> made;
    if (auto hit = made.find(name); hit != made.end()) return hit->second;
    auto image = makeBuiltinTexture(name.substr(kBuiltinTexturePrefix.size()));
    if (!image) {
        std::string known;
        for (auto n : builtinTextureNames())
            known += (known.empty() ? "" : ", ") + std::string(kBuiltinTexturePrefix) + std::string(n);
        throw DataError("texture " + std::string(name) + " does not exist; the generated ones are " + known);
    }
    auto texture = std::make_shared<const Texture>(std::string(name), std::move(*image));
    made.emplace(std::string(name), texture);
    return texture;
}
}  // namespace

Texture::Texture(std::string name, Image image, Wrap wrap, glm::vec4 border)
    : name_(std::move(name)), image_(std::move(image)), wrap_(wrap), border_(border), id_(nextTextureId()) {}

std::shared_ptr<const Texture> Texture::get(std::string_view name) {
    return get(name, Resources::shared());
}

std::shared_ptr<const Texture> Texture::get(std::string_view name, Resources& resources) {
    if (name.starts_with(kBuiltinTexturePrefix)) return builtin(name);
    auto texture = resources.load<Texture>(name, [&](std::string bytes) {
        auto image = Image::decode(asBytes(bytes));
        if (!image) throw DataError(image.error());
        return Texture(std::string(name), std::move(image).value());
    });
    if (texture) return texture;
    // Loaded again only to say why: Resources logged it, the caller needs it in the error.
    auto bytes = resources.loadBytes(name);
    if (!bytes) throw DataError("texture " + std::string(name) + ": no such file in the data folder");
    auto image = Image::decode(*bytes);
    // An image that decodes this time, though the load gave nothing, gets the general wording.
    throw DataError("texture " + std::string(name) + ": " + (image ? "cannot be loaded" : image.error()));
}

std::shared_ptr<const Texture> Texture::white() {
    return builtin("builtin/white");
}

}  // namespace eng
