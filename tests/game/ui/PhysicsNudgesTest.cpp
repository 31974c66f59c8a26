// The physics nudges run by real frames of the engine and its physics: drags set when enabled,
// at a place or after a time and then never again, and pushes once or every frame, in world or
// the body's own axes.

#include "EffectCases.h"
#include "EffectFixture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/ui/VelaPhysicsNudges.h"

namespace ui_test {
namespace {

// Carries its object along x by one unit a frame.
class Carrier : public eng::Component {
protected:
    // Carrier is added before the drag component in the cases below. Their numbers count on the
    // move being seen in the same frame: after frame n, x is n.
    void onUpdate() override { transform().setPosition(transform().position() + glm::vec3(1, 0, 0)); }
};

TEST_F(EffectTest, PhysicsNudgesSetDragsAndPushBodies) {
    // A weightless body of mass 1 that nothing else slows.
    auto body = [](eng::GameObject& o, bool kinematic) -> eng::Rigidbody& {
        o.AddComponent<eng::BoxCollider>();
        auto& b = o.AddComponent<eng::Rigidbody>();
        b.setUseGravity(false);
        b.setIsKinematic(kinematic);
        // Both drags start at zero, so a nonzero reading comes from the component under test or
        // from a case's own meddling.
        b.setDrag(0);
        b.setAngularDrag(0);
        return b;
    };
    // The reader refers to the body itself, so it may be called only while the case's object is
    // alive.
    auto drags = [](eng::Rigidbody& b) { return [&b] { return Values{b.drag(), b.angularDrag()}; }; };
    auto carried = [&](eng::GameObject& o) -> eng::Rigidbody& {
        o.AddComponent<Carrier>();
        // Kinematic, so forces do not move it and Carrier alone decides where it is.
        return body(o, true);
    };
    // The body whose drag a case overwrites after the component has acted. Each case that uses it
    // sets it in its own setup.
    eng::Rigidbody* meddled = nullptr;

    // Frames of 0.25 s with 0.02 s physics steps: the force of a push is spread over one step,
    // so a push of 10 on mass 1 adds 0.2 to the speed; an update's push reaches the next frame's
    // steps.
    const std::vector<EffectCase> cases{
        {"drag with no axis used keeps its initial values",
         [&](eng::GameObject& o) {
             eng::Rigidbody& b = carried(o);
             auto& d = o.AddComponent<game::VelaAddDrag>();
             d.initDrag = 1;
             d.initAngularDrag = 2;
             d.drag = 5;
             d.angularDrag = 6;
             // A tolerance of 100 would accept every position reached here, so 5 and 6 stay away
             // only because no axis is in use.
             d.tolerance = 100;
             return drags(b);
         },
         {{1, {1, 2}}, {5, {1, 2}}}},
        {"drag at a place: set when x is near, once, and a negative drag is left alone",
         [&](eng::GameObject& o) {
             eng::Rigidbody& b = carried(o);
             meddled = &b;
             auto& d = o.AddComponent<game::VelaAddDrag>();
             d.initDrag = 0.5f;
             d.drag = 5;
             // A negative value means "do not touch", so the angular drag reads 0 in every row.
             // The linear drag turns to 5 on the third frame, when x reaches 3. The last row
             // overwrites it with 9 and still reads 9 three frames on, so it was not set again.
             d.angularDrag = -1;
             d.useX = true;
             d.posX = 3;
             d.tolerance = 0.5f;
             return drags(b);
         },
         {{2, {0.5f, 0}}, {1, {5, 0}}, {3, {9, 0}, [&] { meddled->setDrag(9); }}}},
        {"drag at a place waits for every used axis",
         [&](eng::GameObject& o) {
             eng::Rigidbody& b = carried(o);
             auto& d = o.AddComponent<game::VelaAddDrag>();
             d.drag = 5;
             d.useX = true;
             d.useY = true;
             d.posX = 3;
             // Carrier moves along x alone, so y never comes near 2. x passes 3 on the third
             // frame, yet the drag is still 0 after six.
             d.posY = 2;
             d.tolerance = 0.5f;
             return drags(b);
         },
         {{6, {0, 0}}}},
        {"drag in local coordinates reads the local position",
         [&](eng::GameObject& o) {
             eng::GameObject& holder = eng::GameObject::Create("holder");
             holder.transform().setPosition({100, 0, 0});
             // With false the object keeps its local position under the holder, so it starts at
             // local x 0 and world x 100. On the second frame local x is 2 and the drag is set;
             // world x is then 102, far outside the tolerance.
             o.transform().SetParent(&holder.transform(), false);
             eng::Rigidbody& b = carried(o);
             auto& d = o.AddComponent<game::VelaAddDrag>();
             d.drag = 5;
             d.useX = true;
             d.isLocal = true;
             d.posX = 2;
             d.tolerance = 0.5f;
             return drags(b);
         },
         {{1, {0, 0}}, {1, {5, 0}}}},
        {"drag by time after the deadline, once",
         [&](eng::GameObject& o) {
             eng::Rigidbody& b = body(o, true);
             meddled = &b;
             auto& d = o.AddComponent<game::VelaAddDragByTime>();
             d.initDrag = 1;
             d.drag = 4;
             d.angularDrag = 3;
             // Two frames add up to exactly 0.5 s and the initial drag still holds; the third, at
             // 0.75 s, sets 4 and 3. The 7 written afterwards stays, so the deadline acts once.
             d.time = 0.5f;
             return drags(b);
         },
         {{2, {1, 0}}, {1, {4, 3}}, {2, {7, 3}, [&] { meddled->setDrag(7); }}}},
        {"a push when enabled, after stopping the body",
         [&](eng::GameObject& o) -> Reader {
             eng::Rigidbody& b = body(o, false);
             // This speed must be gone when the push arrives: x reads 0, not 5. The z speed stays
             // at 0.2 over two more frames, which shows a single push.
             b.setVelocity({5, 0, 0});
             auto& v = o.AddComponent<game::VelaAddVelocity>();
             v.initVelocity = true;
             v.power = {0, 0, 10};
             return [&b] { return xyz(b.velocity()); };
         },
         {{1, {0, 0, 0.2f}}, {2, {0, 0, 0.2f}}}},
        {"a push in the body's own axes",
         [&](eng::GameObject& o) -> Reader {
             // A quarter turn about y carries the body's z axis onto world x, so a push along its
             // own z shows up as x speed.
             o.transform().setEulerAngles({0, 90, 0});
             eng::Rigidbody& b = body(o, false);
             auto& v = o.AddComponent<game::VelaAddVelocity>();
             v.isLocal = true;
             v.power = {0, 0, 10};
             return [&b] { return xyz(b.velocity()); };
         },
         {{1, {0.2f, 0, 0}}}},
        {"a push every frame by the frame's share",
         [&](eng::GameObject& o) -> Reader {
             eng::Rigidbody& b = body(o, false);
             auto& v = o.AddComponent<game::VelaAddVelocity>();
             // Enabling gives the full push, 0.2. Each update then pushes with 10 * 0.25 = 2.5,
             // which over one 0.02 s step adds 0.05. The first update's push lands in the second
             // frame, giving 0.25, and two more frames give 0.35.
             v.everyframe = true;
             v.power = {0, 0, 10};
             return [&b] { return xyz(b.velocity()); };
         },
         {{1, {0, 0, 0.2f}}, {1, {0, 0, 0.25f}}, {2, {0, 0, 0.35f}}}},
    };

    for (const EffectCase& c : cases) {
        eng::GameObject& o = idle(c.name);
        runEffectCase(c, o, [this](int n, float dt) { frames(n, dt); });
        // The object goes only after the case has run, because its reader and meddled point into
        // it. The extra frame lets the removal finish, so its collider cannot meet the next case's
        // body.
        eng::Destroy(o);
        frames(1, 0.25f);
    }
}

}  // namespace
}  // namespace ui_test
