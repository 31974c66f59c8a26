/*
 * Checks the camera's mapping between world, viewport and screen, and the rules around its
 * settings. The Projection tests run once per View in the table at the bottom of the suite: make()
 * builds a camera from the View, and the test sends points through it and back. The RenderTest
 * cases cover screen size changes, the choice of the main camera, refused values and the culling
 * mask. Screen and object changes are followed by frame() before their effect is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "RenderTestSupport.h"
#include "engine/platform/Device.h"

namespace {

using eng::Camera;
using eng::GameObject;
using render_test::RenderTest;

// One camera setup for the parameterised tests. The rect is x, y, width and height as fractions of
// the screen: on a 640 by 360 screen, {0.5, 0.25, 0.5, 0.5} covers 320 by 180 pixels.
struct View {
    const char* what;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
    glm::vec4 rect;
};

// Lets GoogleTest print the setup's name instead of its raw bytes when a case fails.
std::ostream& operator<<(std::ostream& os, const View& v) {
    return os << v.what;
}

class Projection : public RenderTest, public ::testing::WithParamInterface<View> {
protected:
    Camera& make() {
        const View& v = GetParam();
        Camera& c = camera("Eye", v.position, v.euler);
        c.setOrthographic(v.orthographic);
        // Both the field of view and the orthographic size are set for each View, and the
        // orthographic flag decides which one shapes the picture.
        c.setFieldOfView(50);
        c.setOrthographicSize(3);
        c.setRect(v.rect);
        return c;
    }
};

// Points in front of the camera go to the screen and back, and the ray through their screen
// point passes through them, for perspective and orthographic cameras, turned ones and ones
// that fill only part of the screen.
TEST_P(Projection, ScreenPointsAndRaysFindTheWorldPointAgain) {
    Camera& c = make();
    const glm::vec3 forward = c.transform().forward(), right = c.transform().right(), up = c.transform().up();
    const glm::vec3 eye = c.transform().position();
    for (glm::vec3 local : {glm::vec3(0, 0, 5), glm::vec3(1.2f, -0.7f, 8), glm::vec3(-2.5f, 1.1f, 30),
                            glm::vec3(0.3f, 0.2f, 0.6f)}) {
        // Builds the point from the camera's own axes, so local.z is its depth along forward
        // however the camera is turned.
        const glm::vec3 world = eye + right * local.x + up * local.y + forward * local.z;
        const glm::vec3 screen = c.WorldToScreenPoint(world);
        // Screen z is the distance along forward in world units, not a normalised depth.
        // ScreenToWorldPoint needs it to find the same point again.
        EXPECT_NEAR(screen.z, local.z, 1e-4f);
        const glm::vec3 back = c.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0, 1e-3f)
            << "at " << local.x << "," << local.y << "," << local.z;

        const eng::Ray ray = c.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // With a direction of length 1, the dot product is the distance along the ray to the spot
        // nearest the point. GetPoint at that distance must then land on the point itself.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0) << "the point is ahead of the ray";
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), world), 0, 1e-3f);
    }
}

// The centre of the camera's rect looks straight ahead, and its corners are its pixel rect's.
TEST_P(Projection, TheRectCentreIsStraightAheadAndItsCornersAreThePixelRect) {
    Camera& c = make();
    const glm::vec3 ahead = c.transform().position() + c.transform().forward() * 10.0f;
    const glm::vec3 vp = c.WorldToViewportPoint(ahead);
    EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
    const glm::vec4 px = c.pixelRect();
    // Viewport (1, 1) is the far corner of the camera's rect, not of the screen, so it must match
    // the pixel rect's origin plus its size. The 4 is only a depth.
    const glm::vec3 corner = c.ViewportToScreenPoint({1, 1, 4});
    EXPECT_NEAR(corner.x, px.x + px.z, 1e-3f);
    EXPECT_NEAR(corner.y, px.y + px.w, 1e-3f);
    EXPECT_NEAR(c.aspect(), px.z / px.w, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, Projection,
    ::testing::Values(
        View{"perspective", {0, 1.6f, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
        View{"perspective turned", {3, 2, -4}, {12, 230, 5}, false, {0, 0, 1, 1}},
        View{"perspective in a corner", {0, 1, 0}, {-8, 30, 0}, false, {0.5f, 0.25f, 0.5f, 0.5f}},
        View{"orthographic", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}},
        View{"orthographic turned", {1, 5, 1}, {60, 45, 0}, true, {0.1f, 0, 0.3f, 1}}));

TEST_F(RenderTest, ScreenPixelsFollowTheBackendsScreen) {
    Camera& c = camera("Eye", {0, 0, 0});
    EXPECT_EQ(eng::device::screen().width, 640);
    EXPECT_EQ(c.pixelWidth(), 640);
    EXPECT_EQ(c.pixelHeight(), 360);
    // The new size is handed to the backend, and a frame is run before the device and camera are
    // asked for it.
    backend.setScreen({1080, 1920, 420});
    frame();
    EXPECT_EQ(eng::device::screen().dpi, 420);
    EXPECT_EQ(c.pixelWidth(), 1080);
    EXPECT_NEAR(c.aspect(), 1080.0f / 1920.0f, 1e-6f);
}

// Camera::main is the first enabled camera tagged MainCamera of an active object.
TEST_F(RenderTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera("Untagged", {0, 0, 0});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = camera("First", {0, 0, 0}, {}, "MainCamera");
    Camera& second = camera("Second", {0, 0, 0}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // With first disabled and second inactive no candidate is left. Second's camera is still
    // enabled, so its object's inactive state alone rules it out.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.setEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    eng::Destroy(first.gameObject());
    // The frame lets the destruction take effect. Second is still inactive here, so main is null
    // until it is activated again.
    frame();
    EXPECT_EQ(Camera::main(), nullptr);
    second.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(RenderTest, BadCameraValuesAreRefusedWithTheirName) {
    Camera& c = camera("Eye", {0, 0, 0});
    struct Bad {
        std::function<void()> set;
        const char* names;
    };
    // The limits themselves are refused: 0 and 180 degrees for the field of view, and a near plane
    // equal to the far plane, tried from both sides. The rect case has zero width.
    const Bad cases[] = {
        {[&] { c.setFieldOfView(0); }, "field of view"},
        {[&] { c.setFieldOfView(180); }, "field of view"},
        {[&] { c.setFieldOfView(std::nanf("")); }, "field of view"},
        {[&] { c.setNearClipPlane(0); }, "near clip plane"},
        {[&] { c.setNearClipPlane(c.farClipPlane()); }, "near clip plane"},
        {[&] { c.setFarClipPlane(c.nearClipPlane()); }, "far clip plane"},
        {[&] { c.setOrthographicSize(-1); }, "orthographic size"},
        {[&] {
             c.setRect({0, 0, 0, 1});
         },
         "rect"},
        {[&] { c.setClearFlags(static_cast<eng::CameraClearFlags>(7)); }, "clear flags"},
    };
    for (const Bad& b : cases) {
        try {
            b.set();
            // Reached only if the setter did not throw. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted a bad " << b.names;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.names), std::string::npos) << e.what();
        }
    }
    // After all the refusals the camera still has its starting values, so a refused call must not
    // store anything.
    EXPECT_EQ(c.fieldOfView(), 60);
    EXPECT_FLOAT_EQ(c.nearClipPlane(), 0.3f);
}

TEST_F(RenderTest, CullingMaskSelectsLayers) {
    Camera& c = camera("Eye", {0, 0, 0});
    EXPECT_TRUE(c.seesLayer(0));
    EXPECT_TRUE(c.seesLayer(31));
    // Each bit stands for one layer: 8 | 32 = 40 shows layers 3 and 5 only. Layer 32 lies past the
    // last bit and must answer false, not wrap round to another layer.
    c.cullingMask = (1 << 3) | (1 << 5);
    EXPECT_FALSE(c.seesLayer(0));
    EXPECT_TRUE(c.seesLayer(3));
    EXPECT_TRUE(c.seesLayer(5));
    EXPECT_FALSE(c.seesLayer(32));
}

}  // namespace
