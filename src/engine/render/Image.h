#pragma once
// An RGBA image with 8 bits per channel, rows from the top: what textures are made of and
// what a frame capture gives back. PNG and the other stb_image formats in, PNG out.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace eng {

class Image {
public:
    Image() = default;
    // Filled with one colour (components 0 to 1). Sizes must be at least 1 (std::invalid_argument).
    Image(int width, int height, glm::vec4 fill = {0, 0, 0, 1});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0; }

    // Four bytes per pixel, RGBA, row after row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // std::out_of_range outside the image.
    glm::vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, glm::vec4 rgba);

    // The rows in the opposite order (GL reads framebuffers from the bottom).
    void flipVertically();

    // PNG, JPEG, BMP, TGA, ... as stb_image reads them; a file it cannot read is a failed
    // result saying why.
    static Result<Image> decode(ByteView bytes);
    Result<Bytes> encodePng() const;
    // Written atomically (the old file survives any failure).
    Result<void> writePng(const std::filesystem::path& file) const;

private:
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace eng
