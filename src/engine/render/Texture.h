#pragma once
// A texture: an image the GPU samples, shared by every material that names it. Named either by
// a path of the data folder ("textures/bark.png", read once through Resources) or as one of the
// generated ones, "builtin/<name>" (BuiltinTextures.h), so a scene needs no image files.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace eng {

class Resources;

class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, Image image, Wrap wrap = Wrap::Repeat);

    const std::string& name() const { return name_; }
    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Wrap wrap() const { return wrap_; }
    // Unique for the run: backends key their uploads on it.
    std::uint64_t id() const { return id_; }

    // The texture of that name, cached. A generated name that does not exist, a missing file
    // and a file that is not an image are a DataError naming the texture.
    static std::shared_ptr<const Texture> get(std::string_view name);
    static std::shared_ptr<const Texture> get(std::string_view name, Resources& resources);
    // Plain white, for materials without a texture.
    static std::shared_ptr<const Texture> white();

private:
    std::string name_;
    Image image_;
    Wrap wrap_;
    std::uint64_t id_;
};

}  // namespace eng
