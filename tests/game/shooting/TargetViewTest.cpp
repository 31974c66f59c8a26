// The target view (the shot seen from the target while the arrow camera is off) and the friend
// game's camera movies: where the camera stands, where it looks and what lens it takes.

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "CameraFixture.h"
#include "engine/base/DateTime.h"
#include "game/profile/UserData.h"
#include "game/shooting/ObjToTarget.h"
#include "game/ui/VelaTab.h"

namespace {

using game::ObjToTarget;
using game::VelaGameMode;

// Degrees between where the camera looks and the way to `at`.
float lookError(const eng::Camera& cam, glm::vec3 at) {
    const glm::vec3 to = glm::normalize(at - cam.transform().position());
    // Rounding can leave the dot product of two unit vectors a hair above 1, where acos gives NaN
    // and each comparison with it fails, so it is clamped first. `at` must not be the camera's own
    // position, since a zero vector has no direction to normalize.
    return glm::degrees(std::acos(std::clamp(glm::dot(to, cam.transform().forward()), -1.0f, 1.0f)));
}

class TargetView : public shooting_test::CameraTest {
protected:
    eng::GameObject& view() { return rig("Plain View"); }
    ObjToTarget& objToTarget() { return *view().GetComponent<ObjToTarget>(); }
    // These dates count days, so a running bonus spans 0.01 day, about 14 minutes, on either side
    // of now and cannot run out during a test. Zero for both ends means no bonus.
    void enlarger(bool running) {
        const double now = eng::DateTime::Now().ToOADate();
        data->userData()->startEnlargerBonusTime = running ? now - 0.01 : 0;
        data->userData()->endEnlargerBonusTime = running ? now + 0.01 : 0;
    }
};

TEST_F(TargetView, TheViewStandsBeforeTheCentreLooksDownTheLaneAndFramesTheFaceByModeThenGivesTheLensBack) {
    // The enlarger widens the lens from 25 to 45 in single, dual and hunting games. Friend and
    // elite games take 30 with or without it.
    const struct {
        VelaGameMode mode;
        bool enlarger;
        float fov;
    } cases[] = {
        {VelaGameMode::single, false, 25},  {VelaGameMode::single, true, 45}, {VelaGameMode::dual, false, 25},
        {VelaGameMode::dual, true, 45},     {VelaGameMode::hunting, false, 25}, {VelaGameMode::hunting, true, 45},
        {VelaGameMode::friend_, false, 30}, {VelaGameMode::friend_, true, 30}, {VelaGameMode::elite, false, 30},
        {VelaGameMode::elite, true, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + (c.enlarger ? ", enlarger" : ""));
        g->gameMode = c.mode;
        enlarger(c.enlarger);
        // Checked before the lens, so that a bonus that failed to start is not mistaken for a
        // wrong field of view.
        ASSERT_EQ(data->IsEnlargerBonusTime(), c.enlarger);
        cams.CamNormal();
        cams.ZoominCam();  // a lens the player paid for, still easing in
        run(0.02f);
        // This is the lens the director is heading for, not the one the camera has now. The
        // assertion below makes sure the two still differ, so the end of the case can tell which
        // of them was given back.
        const float lens = cams.targetFOV;
        ASSERT_NE(camera.fieldOfView(), lens);

        // Activating the object does all the work. No frame is run before the checks, so they see
        // what happens at once and not after some easing.
        view().SetActive(true);
        EXPECT_EQ(objToTarget().camera(), &camera);
        EXPECT_NEAR(glm::distance(eye(), centre().position() + objToTarget().offset), 0, 1e-4f);
        EXPECT_LT(glm::distance(camera.transform().forward(), glm::vec3(0, 0, 1)), 1e-5f) << "rotation reset";
        EXPECT_FLOAT_EQ(camera.fieldOfView(), c.fov);
        EXPECT_FLOAT_EQ(cams.targetFOV, c.fov) << "forced, so the director does not ease it away";
        EXPECT_LT(lookError(camera, centre().position()), 12.5f) << "the centre is in the picture";
        // Had only the camera's own lens been set, the director would be easing it back toward
        // `lens` during these frames.
        run(0.1f);
        EXPECT_FLOAT_EQ(camera.fieldOfView(), c.fov);

        // Both values must equal `lens` without a frame in between: the camera jumps to the end of
        // the interrupted zoom and does not resume it halfway.
        view().SetActive(false);
        EXPECT_FLOAT_EQ(cams.targetFOV, lens) << "the next aim takes the lens it had";
        EXPECT_FLOAT_EQ(camera.fieldOfView(), lens);
        cams.EndMovie();
    }
    for (const auto& c : cases) EXPECT_EQ(ObjToTarget::ViewFov(c.mode, c.enlarger), c.fov);
}

TEST_F(TargetView, RefreshTakesTheNewMainCameraAndWithoutATargetNothingMoves) {
    g->gameMode = VelaGameMode::single;
    view().SetActive(true);
    eng::GameObject& other = eng::GameObject::Create("Other Camera");
    other.setTag("MainCamera");
    eng::Camera& second = other.AddComponent<eng::Camera>();
    // With the first camera inactive, the new one is the only active camera carrying the tag, and
    // Refresh has to pick it up while the view is already on.
    camera.gameObject().SetActive(false);
    objToTarget().Refresh();
    EXPECT_EQ(objToTarget().camera(), &second);
    EXPECT_NEAR(glm::distance(second.transform().position(), centre().position() + objToTarget().offset), 0, 1e-4f);
    EXPECT_FLOAT_EQ(second.fieldOfView(), 25);
    // The view is switched off before its camera is destroyed, and the first camera is active
    // again before the next part of the test uses it.
    view().SetActive(false);
    camera.gameObject().SetActive(true);
    eng::Destroy(other);
    run(0.02f);
    cams.CamNormal();

    game::TargetProvider::Instance()->ClearAllTarget();
    run(0.02f);
    ASSERT_EQ(game::TargetCenter::GetTargetCenter(), nullptr);
    cams.EndMovie();
    // The position is compared exactly, because without a target centre nothing may write to the
    // camera. The lens also stays at 60 where a single game would otherwise force 25.
    const glm::vec3 was = eye();
    view().SetActive(true);
    EXPECT_EQ(eye(), was);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
}

class FriendMovies : public TargetView {
protected:
    FriendMovies() {
        g->gameMode = VelaGameMode::friend_;
        // The mode has to be set before this call, since the provider reads it to choose the
        // distance. The frames that follow let the new target come up before a movie looks for its
        // centre.
        game::TargetProvider::Instance()->TargetReset();
        run(0.04f);
    }
    eng::GameObject& movie(const std::string& name) { return rig("Camera Movies/" + name); }
    int selected() const { return cams.animTab->GetCurrentTab(); }
};

TEST_F(FriendMovies, TheIntroSweepsFromBehindThePlayersDownTheLaneToTheFaceWatchingItAllTheWay) {
    // The distances below only make sense for the friend game's lane of 50 units, so the test
    // stops here if the target stands elsewhere.
    ASSERT_NEAR(centre().position().z, 50, 1e-3f);
    const float line = bow.transform().position().z;
    cams.StartFriendIntroMovie();
    EXPECT_EQ(selected(), 3);
    EXPECT_TRUE(movie("Friend Intro").activeSelf());
    EXPECT_FALSE(movie("Friend Result").activeSelf());
    run(0.02f);
    EXPECT_LT(eye().z, line - 3) << "behind the players' line";
    EXPECT_GT(eye().y, centre().position().y + 2.5f) << "above their heads";
    float nearest = glm::distance(eye(), centre().position());
    // Fifty steps of 0.1 s cover 5 s of the movie. `nearest` is replaced on each step, so every
    // position is compared with the one just before it, with 0.001 allowed for rounding.
    for (int i = 0; i < 50; ++i) {
        run(0.1f);
        EXPECT_LT(lookError(camera, centre().position()), 1.0f) << "at " << (i + 1) * 0.1f << " s";
        const float d = glm::distance(eye(), centre().position());
        EXPECT_LE(d, nearest + 1e-3f) << "it only closes in";
        nearest = d;
    }
    EXPECT_LT(nearest, 8) << "it ends at the face";
    EXPECT_GT(std::abs(eye().x - centre().position().x), 1) << "seen from the side, not from the arrow's path";
    const glm::vec3 held = eye();
    run(1);
    EXPECT_LT(glm::distance(eye(), held), 1e-4f) << "the last shot holds until the game goes on";

    cams.EndMovie();
    EXPECT_EQ(selected(), game::VelaTab::kNone);
    EXPECT_FALSE(movie("Friend Intro").activeSelf());
    // A local position of zero puts the camera back on its parent's origin. It is checked again
    // after some frames to show that no movie still pulls it away.
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(0));
    run(0.1f);
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(0)) << "the bow has the camera again";
}

TEST_F(FriendMovies, TheResultSwingsSlowlyRoundTheFacePullingBackAndComesBack) {
    cams.StartFriendResultMovie();
    EXPECT_EQ(selected(), 4);
    EXPECT_TRUE(movie("Friend Result").activeSelf());
    EXPECT_FALSE(movie("Friend Intro").activeSelf());
    run(0.02f);
    const glm::vec3 c = centre().position();
    const glm::vec3 start = eye();
    // Sixty steps of 0.2 s make 12 s, which is one way of the swing. The 12 s run at the end
    // brings the camera back, so a full round takes about 24 s.
    for (int i = 0; i < 60; ++i) {
        run(0.2f);
        EXPECT_LT(lookError(camera, c), 1.0f) << "at " << (i + 1) * 0.2f << " s";
        EXPECT_LT(eye().z, c.z) << "in front of the face";
    }
    const glm::vec3 far = eye();
    EXPECT_GT(glm::distance(far, c), glm::distance(start, c) + 3) << "pulled back";
    // The product of the two sideways offsets is negative only when they have opposite signs, that
    // is, when the camera has crossed the centre line.
    EXPECT_LT((start.x - c.x) * (far.x - c.x), 0) << "swung to the other side";
    run(12);
    EXPECT_LT(glm::distance(eye(), start), 0.2f) << "and back again";
}

}  // namespace
