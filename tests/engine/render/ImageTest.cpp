#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/Errors.h"
#include "engine/render/BuiltinTextures.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/store/Resources.h"

namespace {

namespace fs = std::filesystem;

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("render_images_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "textures");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(root / file, std::ios::binary) << bytes;
    }

    fs::path root;
};

eng::Image sample() {
    eng::Image image(5, 3, {0, 0, 0, 1});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, {x / 4.0f, y / 2.0f, 0.5f, (x + y) % 2 ? 1.0f : 0.4f});
    return image;
}

// An image written as a PNG file reads back pixel for pixel, rows from the top, and a texture
// made from that file has the same pixels.
TEST_F(ImageFiles, PngFilesKeepEveryPixel) {
    const eng::Image image = sample();
    ASSERT_TRUE(image.writePng(root / "textures/sample.png").ok());
    eng::Resources resources(root);
    const auto texture = eng::Texture::get("textures/sample.png", resources);
    EXPECT_EQ(texture->image().pixels(), image.pixels());
    EXPECT_EQ(texture->name(), "textures/sample.png");
    EXPECT_EQ(eng::Texture::get("textures/sample.png", resources), texture) << "read once";
}

TEST_F(ImageFiles, FilesThatAreNotImagesAreErrorsNamingThem) {
    write("textures/text.png", "this is not a picture");
    write("textures/cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x40\0\0\0\x40", 24));
    eng::Resources resources(root);
    for (const char* name :
         {"textures/text.png", "textures/cut.png", "textures/missing.png", "../outside.png"}) {
        try {
            eng::Texture::get(name, resources);
            ADD_FAILURE() << name << " was taken as a texture";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(eng::Image::decode(eng::ByteView()).ok());
}

// Images larger than the renderer takes are refused from their header, before decoding.
TEST(Images, HugeImagesAreRefusedFromTheirHeader) {
    // A PNG signature and header claiming 9000 x 9000 pixels (which stb_image itself would
    // still take), and nothing after it.
    const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0,
                                    13,   'I',  'H', 'D', 'R',  0,    0,    0x23, 0x28, 0, 0,
                                    0x23, 0x28, 8,   6,   0,    0,    0,    0,    0,    0, 0};
    const auto result = eng::Image::decode(eng::ByteView(header, sizeof header));
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("larger"), std::string::npos) << result.error();
    EXPECT_THROW(eng::Image(0, 4), std::invalid_argument);
    EXPECT_THROW(eng::Image(4, 4).pixel(4, 0), std::out_of_range);
}

// The generated textures tile: the last column runs on into the first as smoothly as any
// column runs into its neighbour, and so do the rows.
TEST(Images, GeneratedTexturesTileWithoutSeams) {
    for (auto name : eng::builtinTextureNames()) {
        const auto texture = eng::Texture::get("builtin/" + std::string(name));
        const eng::Image& im = texture->image();
        auto step = [&](int x0, int y0, int x1, int y1) {
            const glm::vec4 d = im.pixel(x0, y0) - im.pixel(x1, y1);
            return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a);
        };
        float inside = 0, seam = 0;
        for (int i = 0; i < im.height(); ++i) {
            inside += step(im.width() / 2, i, im.width() / 2 - 1, i);
            seam += step(0, i, im.width() - 1, i);
        }
        EXPECT_LE(seam, inside * 2 + 0.5f) << name << " across its left and right edges";
        inside = seam = 0;
        for (int i = 0; i < im.width(); ++i) {
            inside += step(i, im.height() / 2, i, im.height() / 2 - 1);
            seam += step(i, 0, i, im.height() - 1);
        }
        EXPECT_LE(seam, inside * 2 + 0.5f) << name << " across its top and bottom edges";
    }
    EXPECT_THROW(eng::Texture::get("builtin/marble"), eng::DataError);
}

}  // namespace
