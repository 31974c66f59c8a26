// Fragments thrown apart by the physics world and put back on every enable, digits drawn with
// meshes, and a UI object hovering about its anchored position.

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "EffectFixture.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/ui/VelaFragment.h"
#include "game/ui/VelaHoverMove.h"
#include "game/ui/VelaMeshNumberArray.h"

namespace ui_test {
namespace {

TEST_F(EffectTest, FragmentsFlyApartAndArePutBackOnEveryEnable) {
    auto& o = idle("crate");
    o.transform().setPosition({0, 0, 0});
    const std::vector<glm::vec3> places{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}};
    std::vector<eng::Rigidbody*> bodies;
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto& piece = eng::GameObject::Create("piece" + std::to_string(i), o.transform());
        piece.transform().setLocalPosition(places[i]);
        piece.AddComponent<eng::SphereCollider>().setRadius(0.1f);
        auto& b = piece.AddComponent<eng::Rigidbody>();
        b.setUseGravity(false);
        b.setDrag(0);
        bodies.push_back(&b);
    }
    eng::GameObject::Create("no body", o.transform());  // shown and hidden like the rest
    auto& f = o.AddComponent<game::VelaFragment>();
    f.exploPowerVariable = 0;  // every piece thrown by 500, life exactly 1 s
    f.life = 1;
    f.force = {0, 0, 2};
    f.torqueSpeed = 3;

    // Held still until enabled: created on the first activation, so the test sees it armed.
    o.SetActive(true);
    ASSERT_EQ(f.pieces().size(), 4u);
    for (eng::Rigidbody* b : bodies) {
        EXPECT_FALSE(b->isKinematic());
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(b->angularVelocity()[axis]), 3.0f);
    }
    frames(2, 0.25f);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const glm::vec3 p = bodies[i]->transform().localPosition();
        SCOPED_TRACE(i);
        // Away from the centre, faster than 5 units a second, and pushed along z by the force.
        EXPECT_GT(glm::dot(p - places[i], places[i]), 0.25f * 5);
        EXPECT_GT(p.z, 0.0f);
        EXPECT_TRUE(bodies[i]->gameObject().activeSelf());
    }
    frames(3, 0.25f);  // past 1 s: every piece hidden
    for (const auto& piece : f.pieces())
        EXPECT_FALSE(piece.object->activeSelf());

    o.SetActive(false);
    o.SetActive(true);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(bodies[i]->transform().localPosition(), places[i]);
        EXPECT_TRUE(bodies[i]->gameObject().activeSelf());
        EXPECT_EQ(bodies[i]->velocity(), glm::vec3(0));
    }
}

// Enabled again while the pieces are still out far beyond the blast's reach: they are put
// back and thrown from their places again, not judged from where they were.
TEST_F(EffectTest, FragmentsStillFlyingAreThrownAgainFromTheirPlaces) {
    auto& o = idle("crate");
    auto& piece = eng::GameObject::Create("piece", o.transform());
    piece.transform().setLocalPosition({1, 0, 0});
    piece.AddComponent<eng::SphereCollider>().setRadius(0.1f);
    auto& body = piece.AddComponent<eng::Rigidbody>();
    body.setUseGravity(false);
    body.setDrag(0);
    auto& f = o.AddComponent<game::VelaFragment>();
    f.exploPowerVariable = 0;
    f.life = 100;
    o.SetActive(true);
    frames(8, 0.25f);
    ASSERT_GT(piece.transform().position().x, f.kBlastRadius + 1);
    o.SetActive(false);
    o.SetActive(true);
    frames(1, 0.25f);
    EXPECT_GT(body.velocity().x, 5.0f);
    EXPECT_LT(piece.transform().position().x, 5.0f);
}

TEST_F(EffectTest, FragmentsStayStillUntilTheirFirstEnable) {
    auto& o = idle("crate");
    auto& off = eng::GameObject::Create("off", o.transform());
    auto& piece = eng::GameObject::Create("piece", off.transform());
    piece.AddComponent<eng::SphereCollider>();
    auto& body = piece.AddComponent<eng::Rigidbody>();
    auto& f = o.AddComponent<game::VelaFragment>();
    f.fragmentAnchor = &off;
    f.setEnabled(false);  // set up at creation, not thrown
    o.SetActive(true);
    frames(2, 0.25f);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(piece.transform().localPosition(), glm::vec3(0));
}

TEST_F(EffectTest, MeshDigitsShowTheNumberFromTheLeft) {
    auto& o = idle("score");
    auto& n = o.AddComponent<game::VelaMeshNumberArray>();
    // Digit d is a box d + 1 wide, so the slot's mesh tells which digit it shows.
    std::vector<std::shared_ptr<const eng::Mesh>> digitMeshes;
    for (int d = 0; d < 10; ++d) {
        auto& mesh = eng::GameObject::Create("digit" + std::to_string(d), o.transform()).AddComponent<eng::MeshFilter>();
        mesh.setShape("box");
        mesh.setSize({static_cast<float>(d + 1), 1, 1});
        n.numberMeshs.push_back(&mesh);
        digitMeshes.push_back(mesh.mesh());
    }
    std::vector<eng::GameObject*> slots;
    for (int i = 0; i < 4; ++i) {
        slots.push_back(&eng::GameObject::Create("slot" + std::to_string(i), o.transform()));
        n.numberObject.push_back(slots.back());
    }
    o.SetActive(true);
    // What each slot shows: its digit, or -1 when hidden.
    auto shown = [&] {
        std::vector<int> out;
        for (eng::GameObject* s : slots) {
            auto* filter = s->GetComponent<eng::MeshFilter>();
            int digit = -1;
            for (int d = 0; s->activeSelf() && filter && d < 10; ++d)
                if (filter->mesh() == digitMeshes[static_cast<std::size_t>(d)]) digit = d;
            out.push_back(digit);
        }
        return out;
    };
    struct Row {
        int num;
        std::vector<int> slots;
    };
    for (const Row& r : {Row{305, {3, 0, 5, -1}}, Row{9876, {9, 8, 7, 6}}, Row{0, {0, -1, -1, -1}}, Row{42, {4, 2, -1, -1}}}) {
        SCOPED_TRACE(r.num);
        n.DisplayNumber(r.num);
        EXPECT_EQ(shown(), r.slots);
    }
    // Refused, and the number on show stays.
    EXPECT_THROW(n.DisplayNumber(12345), std::invalid_argument);
    EXPECT_THROW(n.DisplayNumber(-7), std::invalid_argument);
    n.numberMeshs[7] = nullptr;
    EXPECT_THROW(n.DisplayNumber(17), std::invalid_argument);
    EXPECT_EQ(shown(), (std::vector<int>{4, 2, -1, -1}));
}

TEST_F(EffectTest, AUiObjectHoversAboutItsAnchoredPosition) {
    auto& o = idle("badge");
    auto& rect = o.AddComponent<eng::RectTransform>();
    rect.anchoredPosition = {50, 20};
    o.transform().setLocalPosition({0, 0, 7});
    auto& h = o.AddComponent<game::VelaHoverMoveRect>();
    h.range = 5;
    h.speed = 10;
    h.z = false;
    o.SetActive(true);
    EXPECT_EQ(h.initPos, glm::vec3(50, 20, 7));
    EXPECT_TRUE(eng::Tween::IsTweening(o.transform()));
    std::vector<glm::vec2> seen;
    for (int i = 0; i < 12; ++i) {
        frames(1, 0.1f);
        seen.push_back(rect.anchoredPosition);
        EXPECT_LE(std::abs(rect.anchoredPosition.x - 50), 5.0f);
        EXPECT_LE(std::abs(rect.anchoredPosition.y - 20), 5.0f);
        const glm::vec3 own = o.transform().localPosition();
        EXPECT_EQ(glm::vec2(own), glm::vec2(0, 0)) << "the Transform itself stays";
        EXPECT_NEAR(own.z, 7, 1e-4) << "z is not hovered";
    }
    EXPECT_NE(seen.front(), seen.back());

    // Taken again on enabling when asked: from where the rect is now.
    o.SetActive(false);
    EXPECT_FALSE(eng::Tween::IsTweening(o.transform()));
    rect.anchoredPosition = {-100, 0};
    h.initPosEveryEnable = true;
    o.SetActive(true);
    // z went through the tween's float arithmetic while it ran, so only nearly 7.
    EXPECT_EQ(glm::vec2(h.initPos), glm::vec2(-100, 0));
    EXPECT_NEAR(h.initPos.z, 7, 1e-4);
    frames(1, 0.1f);
    EXPECT_LE(std::abs(rect.anchoredPosition.x + 100), 5.0f);
}

}  // namespace
}  // namespace ui_test
