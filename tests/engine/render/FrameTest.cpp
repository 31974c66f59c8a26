// The frame the renderer hands to its backend, built headless with the null backend.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/render/Light.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneFile.h"

namespace {

using eng::DrawItem;
using eng::GameObject;
using render_test::RenderTest;

// Each test puts cameras and shapes into a world, or loads a scene that holds them, calls frame()
// and reads the outcome from renderer.lastFrame(): one pass for each camera that drew, holding its
// solid and see-through draw lists, plus the lighting they share. This helper turns a draw list
// into object names in list order, so one comparison checks both which objects were drawn and in
// what order. Sorting layers are static state, so the test that sets them also resets them.
std::vector<std::string> names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const DrawItem& i : items)
        out.push_back(i.renderer->gameObject().name());
    return out;
}

// One camera looking along +z: what is in front and on its layers is drawn, solid things
// nearest first and see-through ones farthest first; what is behind it, beside its view, on
// a hidden layer, disabled or without a mesh is not.
TEST_F(RenderTest, ACameraDrawsWhatItSeesInDrawingOrder) {
    camera("Eye", {0, 1, 0});
    shape("Far box", "box", {0, 1, 20});
    shape("Near box", "box", {0.5f, 1, 4});
    shape("Middle sphere", "sphere", {-1, 1, 9});
    shape("Behind", "box", {0, 1, -5});
    // At x 60 and z 10 the box lies about 80 degrees off the camera's axis, while the boxes that
    // must be drawn stay close to it.
    shape("Far to the side", "box", {60, 1, 10});
    // The three shapes at z 6 would be in full view, so only the layer, the enabled flag or the
    // missing mesh can keep them out.
    shape("Hidden layer", "box", {0, 1, 6}).gameObject().setLayer(4);
    shape("Disabled", "box", {0, 1, 6}).setEnabled(false);
    shape("No mesh", "", {0, 1, 6});
    // Created in the order 15, 5, 8, so neither creation order nor its reverse gives the expected
    // 15, 8, 5.
    for (auto [name, z] : {std::pair{"Far glass", 15.0f}, {"Near glass", 5.0f}, {"Middle glass", 8.0f}})
        shape(name, "disc", {0, 1, z}).material().transparent = true;
    // Each bit of the mask stands for one layer; this clears bit 4 and leaves the rest set, so
    // only "Hidden layer" is affected.
    eng::Camera::allCameras().front()->cullingMask = ~(1 << 4);
    frame();

    const eng::RenderFrame& f = renderer.lastFrame();
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(f.passes.size(), 1u);
    const eng::CameraPass& pass = f.passes[0];
    EXPECT_EQ(names(pass.opaque), (std::vector<std::string>{"Near box", "Middle sphere", "Far box"}));
    EXPECT_EQ(names(pass.transparent), (std::vector<std::string>{"Far glass", "Middle glass", "Near glass"}));
    // Only shapes outside the view count as culled. The hidden, disabled and meshless ones are
    // left out without being counted, otherwise this would be 5.
    EXPECT_EQ(f.culled, 2) << "behind and far to the side";
    EXPECT_EQ(pass.viewport, glm::ivec4(0, 0, 640, 360));
    EXPECT_EQ(backend.framesDrawn(), 1);
}

// Several cameras draw in order of depth, each into its own part of the screen, each with its
// own layers; the sorting order puts see-through things before distance does.
TEST_F(RenderTest, CamerasDrawByDepthIntoTheirRects) {
    // The overlay is created before the world camera but must draw after it, so the pass order can
    // only come from the depths, 5 against -1.
    eng::Camera& overlay = camera("Overlay", {0, 0, 0});
    overlay.setDepth(5);
    overlay.setRect({0.75f, 0.75f, 0.25f, 0.25f});
    overlay.setClearFlags(eng::CameraClearFlags::Depth);
    overlay.cullingMask = 1 << 5;
    eng::Camera& world = camera("World", {0, 0, 0});
    world.setDepth(-1);
    // Bit 0 alone: the glass discs, whose layer is never set, are on layer 0 and belong to this
    // camera, while the badge on layer 5 belongs to the overlay.
    world.cullingMask = 1;
    auto& ui = shape("Badge", "disc", {0, 0, 3});
    ui.gameObject().setLayer(5);
    auto& front = shape("Front glass", "disc", {0, 0, 2});
    front.material().transparent = true;
    auto& back = shape("Back glass", "disc", {0, 0, 6});
    back.material().transparent = true;
    back.sortingOrder = 1;  // drawn last although it is farther
    frame();

    const auto& passes = renderer.lastFrame().passes;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].camera, &world);
    // By distance alone the disc at z 6 would come before the one at z 2; the higher sorting order
    // reverses that.
    EXPECT_EQ(names(passes[0].transparent), (std::vector<std::string>{"Front glass", "Back glass"}));
    EXPECT_TRUE(passes[0].opaque.empty());
    EXPECT_EQ(passes[1].camera, &overlay);
    // The rect is a fraction of the 640 x 360 screen: 0.75 * 640 = 480, 0.75 * 360 = 270, 0.25 *
    // 640 = 160 and 0.25 * 360 = 90.
    EXPECT_EQ(passes[1].viewport, glm::ivec4(480, 270, 160, 90));
    EXPECT_EQ(passes[1].clear, eng::CameraClearFlags::Depth);
    EXPECT_EQ(names(passes[1].opaque), (std::vector<std::string>{"Badge"}));
}

// Sorting layers come before the sorting order and the distance; a renderer whose layer is
// no longer named draws on "Default"; names are checked when set.
TEST_F(RenderTest, SortingLayersDrawSeeThroughThingsInBands) {
    // "Default" is not listed: it is always present and comes first, so the bands are Default,
    // Back, Effect.
    eng::SortingLayers::Set({"Back", "Effect"});
    camera("Eye", {0, 0, 0});
    auto glass = [&](const char* name, float z, const char* layer, int order) -> eng::MeshRenderer& {
        auto& r = shape(name, "disc", {0, 0, z});
        r.material().transparent = true;
        r.setSortingLayerName(layer);
        r.sortingOrder = order;
        return r;
    };
    // The lowest order and nearly the nearest, yet expected last, since its layer outranks both.
    glass("Spark", 2, "Effect", -5);
    glass("Far default", 9, "Default", 3);
    glass("Near default", 3, "Default", 3);
    glass("Backdrop", 1, "Back", 0);
    auto& plain = glass("Plain", 4, "Default", 0);
    // A refused name must leave the renderer on the layer it had.
    EXPECT_THROW(plain.setSortingLayerName("Nowhere"), std::invalid_argument);
    EXPECT_EQ(plain.sortingLayerName(), "Default");
    frame();
    // Within Default, "Plain" with order 0 goes before the two with order 3, and those two go by
    // distance, 9 before 3. "Backdrop" and "Spark" follow in their later bands, though the sorting
    // order alone would put them first.
    EXPECT_EQ(names(renderer.lastFrame().passes[0].transparent),
              (std::vector<std::string>{"Plain", "Far default", "Near default", "Backdrop", "Spark"}));

    EXPECT_THROW(eng::SortingLayers::Set({"Back", "Back"}), std::invalid_argument);
    EXPECT_THROW(eng::SortingLayers::Set({"Default"}), std::invalid_argument);
    EXPECT_THROW(eng::SortingLayers::Set({""}), std::invalid_argument);
    // The three refused calls above changed nothing: the list is still the one from the first Set.
    EXPECT_EQ(eng::SortingLayers::Names(), (std::vector<std::string>{"Default", "Back", "Effect"}));
    eng::SortingLayers::Set({"Effect"});
    EXPECT_EQ(eng::SortingLayers::IndexOf("Back"), -1);
    frame();
    // "Backdrop" now competes inside Default. It ties with "Plain" on order 0 and is nearer, 1
    // against 4, so it comes second, ahead of the pair with order 3.
    EXPECT_EQ(names(renderer.lastFrame().passes[0].transparent),
              (std::vector<std::string>{"Plain", "Backdrop", "Far default", "Near default", "Spark"}))
        << "the backdrop's layer is gone: it draws on Default";
    // The layer list outlives this test's world, so it is put back for the tests that run after
    // it.
    eng::SortingLayers::Reset();
}

// The box is in view, yet the picture stays black because the null backend draws nothing; only the
// size carries information.
TEST_F(RenderTest, TheNullBackendCapturesABlankImageOfItsScreen) {
    camera("Eye", {0, 0, 0});
    shape("Box", "box", {0, 0, 3});
    frame();
    const eng::Image image = renderer.capture();
    ASSERT_EQ(image.width(), 640);
    ASSERT_EQ(image.height(), 360);
    // Four values a pixel, of which the first three are summed; alpha is not checked.
    for (std::size_t i = 0; i < image.pixels().size(); i += 4)
        ASSERT_EQ(image.pixels()[i] + image.pixels()[i + 1] + image.pixels()[i + 2], 0) << "pixel " << i / 4;
}

// A scene file sets up the render components through their registered fields and gives the
// frame its light, ambient colour and fog.
TEST_F(RenderTest, SceneFilesConfigureCamerasRenderersAndLighting) {
    // The sun is pitched by 90 degrees, which turns its forward direction from +z to straight
    // down. The face sits at z 30, well inside the camera's far plane of 300.
    const auto scene = nlohmann::json::parse(R"({
      "settings": {"ambientLight": [0.2, 0.3, 0.4], "fogColor": [0.9, 0.9, 1, 1], "fogDensity": 0.01},
      "objects": [
        {"name": "Eye", "tag": "MainCamera", "transform": {"localPosition": [0, 2, -3]},
         "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "farClipPlane": 300,
                         "backgroundColor": [0.5, 0.7, 0.9, 1], "cullingMask": 1}}]},
        {"name": "Sun", "transform": {"localEulerAngles": [90, 0, 0]},
         "components": [{"type": "Light", "fields": {"color": [1, 0.9, 0.8, 1], "intensity": 2}}]},
        {"name": "Face", "transform": {"localPosition": [0, 1.3, 30]},
         "components": [{"type": "MeshFilter", "fields": {"mesh": "target", "radius": 0.8, "segments": 48}},
                        {"type": "MeshRenderer", "fields": {"shader": "Unlit", "color": [1, 1, 1, 0.5],
                          "transparent": true, "mainTexture": "builtin/straw", "mainTextureScale": [2, 2],
                          "glossiness": 0.4}}]}
      ]})");
    engine.scenes().registerScene(0, "Field",
                                  [&](eng::Scene& s) { eng::SceneFile::fromJson(scene, "field").build(s); });
    engine.scenes().LoadScene(0);
    frame();

    eng::Camera* eye = eng::Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->fieldOfView(), 40);
    EXPECT_EQ(eye->farClipPlane(), 300);
    const eng::RenderFrame& f = renderer.lastFrame();
    ASSERT_EQ(f.passes.size(), 1u);
    EXPECT_EQ(f.passes[0].clearColor, glm::vec4(0.5f, 0.7f, 0.9f, 1));
    ASSERT_EQ(f.passes[0].transparent.size(), 1u);
    const eng::Material& m = *f.passes[0].transparent[0].material;
    EXPECT_EQ(m.shader, eng::ShaderKind::Unlit);
    EXPECT_EQ(m.mainTexture->name(), "builtin/straw");
    EXPECT_EQ(m.mainTextureScale, glm::vec2(2, 2));
    EXPECT_FLOAT_EQ(m.glossiness, 0.4f);
    EXPECT_EQ(f.passes[0].transparent[0].mesh->name(), "target");

    EXPECT_TRUE(f.lighting.hasLight);
    // Compared with a tolerance because the direction comes from a rotation and carries rounding
    // error.
    EXPECT_NEAR(f.lighting.lightDirection.y, -1, 1e-5f) << "the sun shines straight down";
    // The colour is already multiplied by the intensity: (1, 0.9, 0.8) * 2.
    EXPECT_EQ(f.lighting.lightColor, glm::vec3(2, 1.8f, 1.6f));
    EXPECT_EQ(f.lighting.ambient, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(f.lighting.fogColor, glm::vec3(0.9f, 0.9f, 1));
    EXPECT_FLOAT_EQ(f.lighting.fogDensity, 0.01f);
    EXPECT_TRUE(log.lines.empty());
}

// Bad values in a scene file fail its load with the object and the value named; bad
// lighting settings are logged once and the frame is drawn with the default lighting.
TEST_F(RenderTest, BadRenderValuesInAScene) {
    // The component is JSON text to be spliced into a scene, and the second string is what the
    // error message must contain.
    struct Bad {
        const char* component;
        const char* what;
    };
    const Bad cases[] = {
        {R"({"type": "MeshFilter", "fields": {"mesh": "teapot"}})", "teapot"},
        {R"({"type": "MeshFilter", "fields": {"mesh": "box", "segments": 1}})", "segments"},
        {R"({"type": "MeshRenderer", "fields": {"shader": "Glow"}})", "Glow"},
        {R"({"type": "MeshRenderer", "fields": {"mainTexture": "builtin/marble"}})", "builtin/marble"},
        {R"({"type": "MeshRenderer", "fields": {"mainTexture": "textures/none.png"}})", "textures/none.png"},
        {R"({"type": "Camera", "fields": {"fieldOfView": 0}})", "field of view"},
        {R"({"type": "Light", "fields": {"intensity": -1}})", "intensity"},
    };
    int index = 0;
    for (const Bad& b : cases) {
        // The closing text ends, in turn, the component list, the object, the object list and the
        // document.
        const auto json = nlohmann::json::parse(
            std::string(R"({"objects": [{"name": "Thing", "components": [)") + b.component + "]}]}");
        ++index;
        // Each case gets an index and name of its own, starting at 1. The JSON is captured by
        // value because the registered builder outlives this turn of the loop.
        engine.scenes().registerScene(index, "Bad " + std::to_string(index), [json](eng::Scene& s) {
            eng::SceneFile::fromJson(json, "bad.json").build(s);
        });
        try {
            engine.scenes().LoadScene(index);
            // Reached only when the load did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << b.component;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.what), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Thing"), std::string::npos) << e.what();
        }
    }

    log.lines.clear();  // what the failed loads logged
    camera("Eye", {0, 0, 0});
    // Storing text where a number belongs is accepted here; the fault only shows when a frame
    // reads its lighting.
    engine.world().activeScene().setSetting("fogDensity", eng::Value(std::string("thick")));
    frame();
    // The second frame meets the same bad setting and must not log it again.
    frame();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("fogDensity"), std::string::npos) << log.lines[0];
    EXPECT_EQ(renderer.lastFrame().lighting.fogDensity, 0);
    log.lines.clear();
}

}  // namespace
