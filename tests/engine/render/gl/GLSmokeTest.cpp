// The GL backend drawing real frames into a window: the demo field as the player sees it, and
// the rules of culling and blending on a frame small enough to reason about pixel by pixel.

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GLWindowTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"

namespace {

using gltest::kHeight;
using gltest::kWidth;
using GLFrames = gltest::GLWindowTest;

bool near(glm::vec4 a, glm::vec3 b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Counts the pixels of a square around (cx, cy) (from the top left) that pass `test`.
template <typename F>
int countAround(const eng::Image& image, int cx, int cy, int half, F&& test) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            if (test(image.pixel(x, y))) ++n;
    return n;
}

TEST_F(GLFrames, TheDemoFieldShowsTheTargetsRingsAtTheCentreUnderSkyAndAboveGrass) {
    engine.scenes().registerScene(0, "Demo Field", eng::sceneFileBuilder("scenes/demo_field.json"));
    engine.scenes().LoadScene(0);
    const eng::Image image = draw();
    ASSERT_EQ(image.width(), kWidth);
    ASSERT_EQ(image.height(), kHeight);

    // The camera aims at the middle of the face 30 m away: its gold, red and blue rings are
    // all within a few pixels of the centre of the picture.
    const int cx = kWidth / 2, cy = kHeight / 2;
    auto gold = [](glm::vec4 p) { return p.r > 0.7f && p.g > 0.55f && p.b < 0.35f; };
    auto red = [](glm::vec4 p) { return p.r > 0.55f && p.g < 0.3f && p.b < 0.3f; };
    auto blue = [](glm::vec4 p) { return p.b > 0.5f && p.r < 0.35f && p.b > p.g; };
    EXPECT_GT(countAround(image, cx, cy, 4, gold), 20);
    EXPECT_GT(countAround(image, cx, cy, 12, red), 20);
    EXPECT_GT(countAround(image, cx, cy, 20, blue), 20);
    // Sky above, grass below.
    const glm::vec4 sky = image.pixel(cx, 10);
    EXPECT_GT(sky.b, sky.r + 0.2f) << "sky " << sky.r << " " << sky.g << " " << sky.b;
    const glm::vec4 grass = image.pixel(cx + 100, kHeight - 10);
    EXPECT_GT(grass.g, grass.r + 0.15f) << "grass " << grass.r << " " << grass.g << " " << grass.b;
    EXPECT_GT(grass.g, grass.b + 0.15f);
    EXPECT_GT(gl->uploadedMeshes(), 10u);
}

// Three discs on the camera's axis, unlit: a red one facing the camera at 5 m, a green one in
// front of it turned away (its back is culled), and a half see-through blue one in front of
// both, smaller, which blends over the red.
TEST_F(GLFrames, BackFacesAreCulledAndSeeThroughSurfacesBlendOverSolidOnes) {
    auto& eye = eng::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    auto disc = [&](const char* name, float z, float radius, glm::vec4 colour,
                    float turn) -> eng::MeshRenderer& {
        auto& o = eng::GameObject::Create(name);
        o.transform().setPosition({0, 0, z});
        o.transform().setEulerAngles({0, turn, 0});
        auto& f = o.AddComponent<eng::MeshFilter>();
        f.setShape("disc");
        f.setRadius(radius);
        auto& r = o.AddComponent<eng::MeshRenderer>();
        r.setShader("Unlit");
        r.material().color = colour;
        r.material().transparent = colour.a < 1;
        return r;
    };
    disc("Red", 5, 1.5f, {1, 0, 0, 1}, 0);
    disc("Green, turned away", 4, 1.5f, {0, 1, 0, 1}, 180);
    disc("Blue glass", 3, 0.3f, {0, 0, 1, 0.5f}, 0);
    const eng::Image image = draw();

    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_TRUE(near(image.pixel(cx, cy), {0.5f, 0, 0.5f}, 0.05f)) << "blend at the centre";
    const glm::vec3 screenEdgeOfGlass = camera.WorldToScreenPoint({0.45f, 0, 3});
    EXPECT_TRUE(near(image.pixel(static_cast<int>(screenEdgeOfGlass.x), cy), {1, 0, 0}, 0.05f))
        << "red around it";
    EXPECT_TRUE(near(image.pixel(5, 5), {0, 0, 0}, 0.02f)) << "background in the corner";
}

}  // namespace
