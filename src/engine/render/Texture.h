#pragma once
// A texture: an image the GPU samples, shared by every material that names it. Named either by
// a path of the data folder ("textures/bark.png", read once through Resources) or as one of the
// generated ones, "builtin/<name>" (BuiltinTextures.h), so a scene needs no image files.
// A texture made in code may carry a border for sliced UI images: the pixels from each side
// that stay unstretched (corners and edges of a panel).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/Image.h"

namespace eng {

class Resources;

class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, Image image, Wrap wrap = Wrap::Repeat, glm::vec4 border = {0, 0, 0, 0});

    const std::string& name() const { return name_; }
    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Wrap wrap() const { return wrap_; }
    // Pixels left, bottom, right, top; all 0 for a picture that is not sliced.
    const glm::vec4& border() const { return border_; }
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
    glm::vec4 border_;
    std::uint64_t id_;
};

}  // namespace eng
