/*
 * Holds RGBA pixels as one flat byte vector and moves them between float colours, encoded image
 * files and PNG. The bounds-checked accessors all go through offset(), so the row layout is worked
 * out in one place. decode() copies stb_image's result into an Image of the same size, while
 * writePng() encodes in memory first and then hands the bytes to the file layer. Decoding and
 * encoding problems come back as failed results, whereas bad sizes and coordinates throw.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Files.h"

namespace eng {

namespace {
// Larger images are refused before decoding, so a hostile header cannot ask for gigabytes.
constexpr int kMaxSide = 8192;

std::uint8_t toByte(float v) {
    // Written as a negated comparison because every comparison with NaN is false, so NaN lands
    // here and never reaches lround. In between, values round to nearest: 0.5 gives 127.5, which
    // becomes 128.
    if (!(v > 0)) return 0;  // NaN too
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Image::Image(int width, int height, glm::vec4 fill) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::invalid_argument("image size must be 1 to " + std::to_string(kMaxSide) +
                                    " pixels a side, got " + std::to_string(width) + " x " +
                                    std::to_string(height));
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::uint8_t px[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        std::copy(px, px + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
}

// Row first, then column, then four bytes per pixel: in an image 10 wide, pixel (3, 2) starts at
// (2 * 10 + 3) * 4 = 92. An empty image has width 0, so every coordinate throws.
std::size_t Image::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width_) + " x " +
                                std::to_string(height_) + " image");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

glm::vec4 Image::pixel(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + offset(x, y);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::setPixel(int x, int y, glm::vec4 rgba) {
    std::uint8_t* p = pixels_.data() + offset(x, y);
    p[0] = toByte(rgba.r);
    p[1] = toByte(rgba.g);
    p[2] = toByte(rgba.b);
    p[3] = toByte(rgba.a);
}

void Image::flipVertically() {
    const auto row = static_cast<std::ptrdiff_t>(width_) * 4;
    // Stops at half the height so that no pair is swapped back. With 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        auto top = pixels_.begin() + y * row;
        auto bottom = pixels_.begin() + (height_ - 1 - y) * row;
        std::swap_ranges(top, top + row, bottom);
    }
}

Result<Image> Image::decode(ByteView bytes) {
    if (bytes.empty()) return Error{"image: no bytes"};
    // stb_image takes the length as an int, so a larger size has to be refused before the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Error{"image: file too large"};
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads the size from the header without decoding, which lets the limit be checked before stb
    // allocates the pixels.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels))
        return Error{std::string("image: not a readable image (") + stbi_failure_reason() + ")"};
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return Error{"image: " + std::to_string(w) + " x " + std::to_string(h) + " is larger than " +
                     std::to_string(kMaxSide) + " pixels a side"};
    // The final 4 makes stb deliver RGBA whatever the file holds; channels still reports the
    // file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) return Error{std::string("image: cannot be decoded (") + stbi_failure_reason() + ")"};
    Image image(w, h);
    std::copy(data, data + image.pixels_.size(), image.pixels_.begin());
    stbi_image_free(data);
    return image;
}

Result<Bytes> Image::encodePng() const {
    if (empty()) return Error{"png: the image is empty"};
    Bytes out;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches the output
    // through the context pointer. It may be called several times, hence the append.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<Bytes*>(context);
        auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, width_, height_, 4, pixels_.data(), width_ * 4))
        return Error{"png: the image cannot be encoded"};
    return out;
}

Result<void> Image::writePng(const std::filesystem::path& file) const {
    auto png = encodePng();
    // Encoding is finished before the file is touched, so an encoding failure leaves the disk
    // alone.
    if (!png) return Error{png.error()};
    return files::writeAtomic(file, png.value());
}

}  // namespace eng
