// The field of view of the shot camera, the camera binding points and the screen markers.

#include <cmath>
#include <stdexcept>

#include "CameraFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shooting/CamPosRotBind.h"
#include "game/shooting/CamScreenMarkers.h"
#include "game/shooting/CameraControl.h"
#include "game/shooting/TitleCamControl.h"
#include "engine/reflect/Invoke.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/VelaTab.h"

namespace {

using game::CamControl;
using game::CamPosRotBind;

class CameraView : public shooting_test::CameraTest {
protected:
    float k() const { return data->appData.camFOVPerTargetDist.evaluate(g->currentTarget->position().z); }
};

TEST_F(CameraView, TheZoomEasesInAndOutByTheTargetsDistanceWhileTheOthersJump) {
    cams.CamNormal();
    // With a factor of 1 the scaled and unscaled angles would be equal and the checks below would
    // prove nothing about distance.
    ASSERT_GT(g->currentTarget->position().z, 20);
    ASSERT_LT(k(), 1);
    cams.ZoominCam();
    EXPECT_FLOAT_EQ(cams.targetFOV, 30 * k());
    EXPECT_TRUE(cams.isZoomInMode);
    EXPECT_TRUE(bow.isZoomInMode) << "the bow aims finer under the scope";
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60) << "eased, not jumped";
    engine.tick(0.02f);  // 40 % of the gap in a frame of 0.02 s
    // The expected value is the start plus 40 % of the gap: with a factor of 0.8 the goal is 24,
    // so the first frame gives 60 + (24 - 60) * 0.4 = 45.6.
    EXPECT_NEAR(camera.fieldOfView(), 60 + (30 * k() - 60) * 0.4f, 1e-3f);
    run(1);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 30 * k()) << "landed exactly";

    cams.ZoomOut();
    // Zooming out eases to the normal angle scaled by distance, while CamNormal further down jumps
    // to a plain 60.
    EXPECT_FLOAT_EQ(cams.targetFOV, 60 * k());
    EXPECT_FALSE(cams.isZoomInMode);
    EXPECT_FALSE(bow.isZoomInMode);
    // The share of the gap grows with the frame time: 0.02 s closes 0.4 of it, so 0.05 s closes
    // 0.05 * 20 = 1, all of it.
    engine.tick(0.05f);  // a slow frame closes the whole gap
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60 * k());

    cams.ZoominCam();
    cams.WideShot();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 90);
    EXPECT_TRUE(cams.isZoomInMode) << "only the normal view ends the zoom";
    cams.ForceFov(42);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 42);
    run(0.2f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 42);
    cams.CamNormal();
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    EXPECT_FALSE(cams.isZoomInMode);

    // The angle has to lie strictly between 0 and 180 degrees. NaN is in the list because it fails
    // ordered comparisons, so a plain test for too small or too large would let it through.
    for (float bad : {0.0f, 180.0f, -5.0f, NAN})
        EXPECT_THROW(cams.ForceFov(bad), std::invalid_argument) << bad;
    EXPECT_FLOAT_EQ(cams.targetFOV, 60);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
}

// The rigs and the bow come from different templates, so nothing wires the bow in a scene.
TEST_F(CameraView, ADirectorWithoutItsBowFindsTheScenesOne) {
    cams.bmc = nullptr;
    cams.ZoominCam();
    EXPECT_TRUE(bow.isZoomInMode);
    EXPECT_EQ(cams.bmc.get(), &bow);
    // A yaw of 40 serves as a mark: the end of a movie gives the bow a new start aim, so the mark
    // must be gone afterwards.
    bow.transform().setLocalEulerAngles({0, 40, 0});
    cams.EndMovie();
    EXPECT_NE(bow.transform().localEulerAngles().y, 40) << "the bow took a new start aim";
}

TEST_F(CameraView, TheMachineCallsTheDirectorByName) {
    const eng::TypeInfo* type = eng::TypeRegistry::shared().find("CamControl");
    ASSERT_NE(type, nullptr);
    // The state machine reaches these by string, so a renamed or unregistered operation would
    // still compile and fail when called.
    for (const char* op : {"StartIntroMovie", "StartArrowMovie", "StartPlayerMovie", "StartFriendIntroMovie",
                           "StartFriendResultMovie", "EndMovie", "ZoominCam", "ZoomOut", "CamNormal", "WideShot",
                           "ForceFov", "Instance"})
        EXPECT_NE(type->findOperation(op), nullptr) << op;
    EXPECT_EQ(CamControl::Instance(), &cams);

    // The five camera animations are the entries of its selector; EndMovie selects none.
    auto& tab = eng::GameObject::Create("movies").AddComponent<game::VelaTabSelect>();
    for (int i = 0; i < 5; ++i)
        tab.tabs.emplace_back(&eng::GameObject::Create("movie" + std::to_string(i), tab.transform()));
    cams.animTab = &tab;
    // Called by name, as the machine's bridge calls them.
    const std::pair<const char*, int> movies[] = {{"StartIntroMovie", 0},        {"StartArrowMovie", 1},
                                                  {"StartPlayerMovie", 2},       {"StartFriendIntroMovie", 3},
                                                  {"StartFriendResultMovie", 4}, {"EndMovie", -1}};
    // For EndMovie the index is -1, which matches no entry, so the inner loop then demands that
    // all five are inactive.
    for (auto [name, index] : movies) {
        EXPECT_TRUE(eng::invoke(cams, name).ok()) << name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(tab.tabs[static_cast<std::size_t>(i)]->activeSelf(), i == index) << index << " " << i;
    }
}

// One placement of the point and where the camera should end up. The vec2 holds world y in its x
// and world z in its y; the point's x stays at 3 in all cases.
struct FloorCase {
    float pointY;
    float distance;
    glm::vec2 cameraYZ;  // with the point at z = 10
};

TEST_F(CameraView, ABindingPointCarriesTheCameraButNeverBelowMinusOne) {
    auto& point = eng::GameObject::Create("point").AddComponent<CamPosRotBind>();
    point.transform().setEulerAngles({10, 20, 0});
    // The camera sits `distance` above the point. If that falls below -1, it is held at -1 and its
    // z drops by twice the shortfall: point y -3 with distance 1.5 gives -1.5, short by 0.5, so z
    // is 10 - 2 * 0.5 = 9; with distance 0 it is short by 2 and z is 6. The point's rotation does
    // not turn these offsets.
    const FloorCase cases[] = {{0, 0, {0, 10}},      {0.5f, 1.5f, {2, 10}},  {-1, 0, {-1, 10}},
                               {-1.5f, 0, {-1, 9}},  {-3, 0, {-1, 6}},       {-3, 1.5f, {-1, 9}}};
    for (const FloorCase& c : cases) {
        point.distance = c.distance;
        point.transform().setPosition({3, c.pointY, 10});
        run(0.02f);
        SCOPED_TRACE(testing::Message() << "point at y " << c.pointY << ", distance " << c.distance);
        EXPECT_NEAR(eye().x, 3, 1e-4f);
        EXPECT_NEAR(eye().y, c.cameraYZ.x, 1e-4f);
        EXPECT_NEAR(eye().z, c.cameraYZ.y, 1e-4f);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::fabs(glm::dot(camera.transform().rotation(), point.transform().rotation())), 1, 1e-5f);
    }
}

TEST_F(CameraView, TheListGivesTheFirstActivePointAndForgetsDestroyedOnes) {
    // The list is static and shared, so points registered before this test would otherwise come
    // first.
    CamPosRotBind::list().clear();
    auto& a = eng::GameObject::Create("a").AddComponent<CamPosRotBind>();
    auto& b = eng::GameObject::Create("b").AddComponent<CamPosRotBind>();
    EXPECT_EQ(CamPosRotBind::GetCamPosRotBind(), &a);
    a.gameObject().SetActive(false);
    EXPECT_EQ(CamPosRotBind::GetCamPosRotBind(), &b);
    eng::Destroy(&a.gameObject());
    b.gameObject().SetActive(false);
    run(0.02f);
    EXPECT_EQ(CamPosRotBind::GetCamPosRotBind(), nullptr);
    // The destroyed point still has its slot here: a lookup skips it, but does not remove it. The
    // next point to register clears it, so 2 - 1 + 1 stays 2.
    ASSERT_EQ(CamPosRotBind::list().size(), 2u);
    auto& c = eng::GameObject::Create("c").AddComponent<CamPosRotBind>();
    ASSERT_EQ(CamPosRotBind::list().size(), 2u) << "the destroyed point went when c came";
    EXPECT_EQ(CamPosRotBind::list()[0].get(), &b);
    EXPECT_EQ(CamPosRotBind::GetCamPosRotBind(), &c);
}

TEST_F(CameraView, ScreenMarkersSitWhereTheWorldCameraSeesTheirObjects) {
    cams.CamNormal();
    auto& uiEye = eng::GameObject::Create("UI Camera");
    // The UI camera and the hud share x = 100, away from the world camera, so a marker placed in
    // world instead of hud coordinates would be far off.
    uiEye.transform().setPosition({100, 0, 0});
    auto& ui = uiEye.AddComponent<eng::Camera>();
    ui.setOrthographic(true);
    // Half the view height is 4 units, and the hud's scale of 2 halves that in local units. At an
    // aspect of 1.5 the right edge is 6 world units out, so the marker's local x is 3.
    ui.setOrthographicSize(4);
    auto& hud = eng::GameObject::Create("hud");
    hud.transform().setPosition({100, 0, 5});
    hud.transform().setLocalScale({2, 2, 2});
    auto& bowMark = eng::GameObject::Create("bow mark", hud.transform()).AddComponent<game::TrailBow>();
    auto& targetMark = eng::GameObject::Create("target mark", hud.transform()).AddComponent<game::TrailTarget>();
    bowMark.uiCam = targetMark.uiCam = &ui;
    auto& thing = eng::GameObject::Create("thing");
    bowMark.target = &thing.transform();

    // Straight ahead is the middle of the screen; the right edge is aspect x 4 units across.
    const glm::vec3 ahead = eye() + camera.transform().forward() * 20.0f;
    const glm::vec3 edge = camera.ViewportToWorldPoint({1, 0.5f, 20});
    const std::pair<glm::vec3, glm::vec2> cases[] = {{ahead, {0, 0}}, {edge, {4 * camera.aspect() / 2, 0}}};
    for (auto [world, local] : cases) {
        thing.transform().setPosition(world);
        run(0.02f);
        EXPECT_NEAR(bowMark.transform().localPosition().x, local.x, 1e-3f);
        EXPECT_NEAR(bowMark.transform().localPosition().y, local.y, 1e-3f);
        EXPECT_FLOAT_EQ(bowMark.transform().localPosition().z, 0);
    }
    // Viewport coordinates run from 0 to 1, so 0.5 is subtracted to measure from the middle; 8 is
    // the full view height and the final 2 the hud's scale. A seen.y of 0.75 gives 0.25 * 8 / 2 =
    // 1.
    const glm::vec3 seen = camera.WorldToViewportPoint(centre().position());
    EXPECT_NEAR(targetMark.transform().localPosition().x, (seen.x - 0.5f) * 8 * camera.aspect() / 2, 1e-3f);
    EXPECT_NEAR(targetMark.transform().localPosition().y, (seen.y - 0.5f) * 8 / 2, 1e-3f);
}

TEST_F(CameraView, WithoutAUiCameraAMarkerOnAnOverlayCanvasSitsOverItsObject) {
    cams.CamNormal();
    auto& canvas = eng::GameObject::Create("Canvas").AddComponent<eng::Canvas>();
    auto& hud = eng::GameObject::Create("hud", canvas.transform()).AddComponent<eng::RectTransform>();
    // The hud is shifted, rotated and unevenly scaled and the marker's anchor lies off centre, so
    // the marker lands on its object only if its placement undoes all of these.
    hud.sizeDelta = {600, 300};
    hud.anchoredPosition = {-50, 40};
    hud.transform().setLocalEulerAngles({0, 0, 20});
    hud.transform().setLocalScale({1.5f, 0.8f, 1});
    auto& markRect = eng::GameObject::Create("bow mark", hud.transform()).AddComponent<eng::RectTransform>();
    markRect.sizeDelta = {10, 10};
    markRect.anchorMin = markRect.anchorMax = {0.2f, 0.9f};
    auto& mark = markRect.gameObject().AddComponent<game::TrailBow>();
    auto& thing = eng::GameObject::Create("thing");
    mark.target = &thing.transform();
    for (glm::vec3 viewport : {glm::vec3(0.5f, 0.5f, 20), glm::vec3(0.8f, 0.3f, 35), glm::vec3(0.1f, 0.9f, 8)}) {
        thing.transform().setPosition(camera.ViewportToWorldPoint(viewport));
        run(0.02f);
        // screenRect gives a corner in x and y and the size in z and w, so half the size is added
        // to compare centres.
        const glm::vec4 r = markRect.screenRect();
        const glm::vec3 seen = camera.WorldToScreenPoint(thing.transform().position());
        EXPECT_NEAR(r.x + r.z / 2, seen.x, 0.05f) << viewport.x;
        EXPECT_NEAR(r.y + r.w / 2, seen.y, 0.05f) << viewport.y;
        EXPECT_FLOAT_EQ(mark.transform().localPosition().z, 0);
    }
}

TEST_F(CameraView, TheTargetMarkerWaitsForATargetTheTurboSwitchesTheParticleVariantAndTheTitleCameraSwitches) {
    game::TargetProvider::Instance()->ClearAllTarget();
    run(0.04f);
    auto& uiEye = eng::GameObject::Create("UI Camera");
    auto& ui = uiEye.AddComponent<eng::Camera>();
    ui.setOrthographic(true);
    auto& mark = eng::GameObject::Create("target mark").AddComponent<game::TrailTarget>();
    mark.uiCam = &ui;
    mark.transform().setLocalPosition({7, 7, 7});
    run(0.04f);
    EXPECT_EQ(mark.transform().localPosition(), glm::vec3(7, 7, 7)) << "no target: it stays";
    game::TargetProvider::Instance()->TargetReset();
    run(0.06f);
    EXPECT_NE(mark.transform().localPosition(), glm::vec3(7, 7, 7));

    auto& tab = eng::GameObject::Create("rates").AddComponent<game::VelaTabSelect>();
    for (int i = 0; i < 2; ++i)
        tab.tabs.emplace_back(&eng::GameObject::Create("rate" + std::to_string(i), tab.transform()));
    auto& holder = eng::GameObject::Create("turbo");
    // The selector is assigned while the holder is inactive, because the component shows its
    // normal entry as soon as it is active.
    holder.SetActive(false);
    auto& turbo = holder.AddComponent<game::CameraControl>();
    turbo.turboPtcRateTab = &tab;
    holder.SetActive(true);
    EXPECT_EQ(game::CameraControl::Instance(), &turbo);
    EXPECT_TRUE(tab.tabs[0]->activeSelf());
    turbo.TurboMode(true);
    EXPECT_FALSE(tab.tabs[0]->activeSelf());
    EXPECT_TRUE(tab.tabs[1]->activeSelf());
    turbo.TurboMode(false);
    EXPECT_TRUE(tab.tabs[0]->activeSelf());

    // The title camera is switched by whoever runs the title.
    auto& title = eng::GameObject::Create("title").AddComponent<game::TitleCamControl>();
    auto& titleEye = eng::GameObject::Create("title camera");
    title.camObject = &titleEye;
    auto& titleCam = titleEye.AddComponent<eng::Camera>();
    EXPECT_EQ(game::TitleCamControl::Instance(), &title);
    title.SetCameraEnabled(false);
    EXPECT_FALSE(titleCam.enabled());
    title.SetCameraEnabled(true);
    EXPECT_TRUE(titleCam.enabled());
}

}  // namespace
