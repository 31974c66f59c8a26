// Followers and keepers run by real frames: links and binds after a moving anchor, a world
// rotation or scale held under a changing parent, the flip past a line, facing the motion,
// hovering about the resting place and the spins, by frame and with a rigid body by physics
// step.

#include "EffectCases.h"
#include "EffectFixture.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/ui/SpinFixed.h"
#include "game/ui/VelaFollowers.h"
#include "game/ui/VelaHoverMove.h"
#include "game/ui/VelaKeepers.h"

namespace ui_test {
namespace {

// Moves its object by `step` every frame, before the followers look.
class Walker : public eng::Component {
public:
    // Metres per frame, not per second: the distance covered depends on the number of frames and
    // not on their length.
    glm::vec3 step{0, 0, 0};

protected:
    void onUpdate() override { transform().setPosition(transform().position() + step); }
};

TEST_F(EffectTest, FollowersAndKeepersHoldTheirPoseFrameByFrame) {
    // The anchor is shared by several rows and keeps walking through all frames, including those
    // between rows. That is why rows that follow it read the difference from its position and not
    // a fixed place.
    eng::GameObject& anchor = eng::GameObject::Create("anchor");
    anchor.transform().setPosition({1, 2, 3});
    anchor.AddComponent<Walker>().step = {1, 0, 0};
    // A quarter turn about y takes forward from +z to +x, which is the {1, 0, 0} the rotation link
    // has to copy.
    anchor.transform().setEulerAngles({0, 90, 0});
    eng::GameObject& parent = eng::GameObject::Create("parent");
    // Set when the flip row is built, so that its later steps can move the object across the line.
    eng::GameObject* flipped = nullptr;
    auto forward = [](eng::GameObject& o) { return [&o] { return xyz(o.transform().forward()); }; };

    const std::vector<EffectCase> cases{
        {"link position follows the anchor after it moved",
         [&](eng::GameObject& o) -> Reader {
             o.AddComponent<game::VelaLinkPosition>().anchorObj = &anchor;
             return [&] { return xyz(o.transform().position() - anchor.transform().position()); };
         },
         {{1, {0, 0, 0}}, {2, {0, 0, 0}}}},
        {"link position without an anchor stays put",
         [&](eng::GameObject& o) -> Reader {
             o.transform().setPosition({-5, 0, 0});
             o.AddComponent<game::VelaLinkPosition>();
             return [&o] { return xyz(o.transform().position()); };
         },
         {{2, {-5, 0, 0}}}},
        {"link rotation copies the world rotation",
         [&](eng::GameObject& o) {
             o.AddComponent<game::VelaLinkRotation>().setAnchorObj(&anchor);
             return forward(o);
         },
         {{1, {1, 0, 0}}}},
        {"position bind copies the target",
         [&](eng::GameObject& o) -> Reader {
             o.AddComponent<game::PosBind>().target = &anchor;
             return [&] { return Values{o.transform().position().x - anchor.transform().position().x}; };
         },
         {{1, {0}}, {3, {0}}}},
        {"world rotation holds under a turning parent",
         [&](eng::GameObject& o) {
             o.transform().SetParent(&parent.transform());
             // A world yaw of -90 looks along -x. The second step turns the parent by 45 degrees,
             // and the same reading means the local rotation was corrected to match.
             o.AddComponent<game::VelaWorldRotFix>().rot = {0, -90, 0};
             return forward(o);
         },
         {{1, {-1, 0, 0}},
          {1, {-1, 0, 0}, [&] { parent.transform().setEulerAngles({0, 45, 0}); }}}},
        {"world scale holds under a growing parent, not within tolerance",
         [&](eng::GameObject& o) -> Reader {
             // The row before left the parent turned, so its scale and rotation are put back
             // before this row attaches to it.
             parent.transform().setLocalScale({1, 1, 1});
             parent.transform().setEulerAngles({0, 0, 0});
             o.transform().SetParent(&parent.transform());
             o.transform().setLocalScale({3, 3, 3});
             // The local scale is the world scale of 3 divided by the parent's: 3/2, 3/1 and 3/4.
             // The parent then grows to 2.002, which is within the tolerance, so x stays at 1.5; a
             // correction would make it about 1.4985, which the comparison would notice.
             o.AddComponent<game::VelaWorldScaleFix>().tolerence = 0.01f;
             return [&o] { return xyz(o.transform().localScale()); };
         },
         {{1, {3, 3, 3}},
          {1, {1.5f, 3, 0.75f}, [&] { parent.transform().setLocalScale({2, 1, 4}); }},
          {1, {1.5f, 3, 0.75f}, [&] { parent.transform().setLocalScale({2.002f, 1, 4}); }}}},
        {"flip on z: past the line turned about y, behind it as made",
         [&](eng::GameObject& o) {
             flipped = &o;
             o.transform().setPosition({0, 0, -1});
             auto& f = o.AddComponent<game::VelaFlipObject>();
             // Axes are numbered from x as 0, so this tests z and flips about y. Beyond z 0 the
             // object faces -z, and moving it back restores the first facing, so the flip does not
             // add up.
             f.testAxis = 2;
             f.flipAxis = 1;
             f.offset = 0;
             f.isGreater = true;
             return forward(o);
         },
         {{1, {0, 0, 1}},
          {1, {0, 0, -1}, [&] { flipped->transform().setPosition({0, 0, 1}); }},
          {1, {0, 0, 1}, [&] { flipped->transform().setPosition({0, 0, -1}); }}}},
        {"facing the motion looks along the way moved",
         [&](eng::GameObject& o) {
             o.AddComponent<Walker>().step = {0, 0, -1};
             // Four frames are run, one more than this count, before the facing is read.
             o.AddComponent<game::VelaRotateToForward>().frameCount = 3;
             return forward(o);
         },
         {{4, {0, 0, -1}}}},
        {"hovering keeps to its axes and range",
         [&](eng::GameObject& o) -> Reader {
             // The resting place is set before the object is switched on, and the hover is
             // measured from it.
             o.transform().setLocalPosition({5, 6, 7});
             auto& h = o.AddComponent<game::VelaHoverMove>();
             h.range = 0.5f;
             h.speed = 2;
             h.x = false;
             h.z = false;
             return [&o] {
                 const glm::vec3 p = o.transform().localPosition();
                 // The y value is not fixed from frame to frame, so it is reduced to a yes or no:
                 // within the range of 0.5 about 6. The last value tells that a tween is still
                 // running, as a hover that had stopped would pass the range check too.
                 return Values{p.x, p.z, std::abs(p.y - 6) <= 0.5f ? 1.0f : 0.0f,
                               eng::Tween::IsTweening(o.transform()) ? 1.0f : 0.0f};
             };
         },
         {{1, {5, 7, 1, 1}}, {20, {5, 7, 1, 1}}}},
        {"spin: a quarter turn a second, by frame",
         [&](eng::GameObject& o) {
             // A quarter turn a second: 1 s takes forward from +z to +x, and another second on to
             // -z.
             o.AddComponent<game::SpinFixed>().rotationsPerSecond = {0, 0.25f, 0};
             return forward(o);
         },
         {{4, {1, 0, 0}}, {4, {0, 0, -1}}}},
        {"spin with a rigid body turns by physics step",
         [&](eng::GameObject& o) {
             auto& body = o.AddComponent<eng::Rigidbody>();
             body.setUseGravity(false);
             // Kinematic and without gravity, so the spin is the one thing that moves the body.
             // With half-second steps the first 0.25 s frame turns nothing, the second completes
             // one step of 45 degrees, and two more frames complete the quarter turn.
             body.setIsKinematic(true);
             o.AddComponent<game::SpinFixed>().rotationsPerSecond = {0, 0.25f, 0};
             // Half-second steps: a frame-driven spin would move on the first quarter second.
             engine.time().setFixedDeltaTime(0.5f);
             return forward(o);
         },
         {{1, {0, 0, 1}}, {1, {0.70711f, 0, 0.70711f}}, {2, {1, 0, 0}}}},
        {"interval spin ticks a fixed angle once the interval is over",
         [&](eng::GameObject& o) -> Reader {
             auto& s = o.AddComponent<game::SpinFixedInterval>();
             // Used here as degrees added per tick, not as a rate. Two frames make exactly 0.5 s,
             // which does not tick yet; the third does, and the count starts again, so the next
             // tick is at the sixth frame and not the fifth.
             s.rotationsPerSecond = {0, 90, 0};
             s.interval = 0.5f;
             return forward(o);
         },
         {{2, {0, 0, 1}}, {1, {1, 0, 0}}, {2, {1, 0, 0}}, {1, {0, 0, -1}}}},
    };

    for (const EffectCase& c : cases) {
        eng::GameObject& o = idle(c.name);
        runEffectCase(c, o, [this](int n, float dt) { frames(n, dt); });
        eng::Destroy(o);
        // The rigid body row lengthens the physics step to half a second, so it is set back after
        // each row, before another frame runs.
        engine.time().setFixedDeltaTime(0.02f);
        frames(1, 0.25f);
    }
}

}  // namespace
}  // namespace ui_test
