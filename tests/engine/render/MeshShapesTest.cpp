#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/render/MeshShapes.h"

namespace {

using eng::MeshShape;

struct ShapeCase {
    MeshShape shape;
    std::size_t vertices;
    std::size_t triangles;
    glm::vec3 min, max;
    enum Facing { Outward, Up, TowardsShooter, Tube } facing;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) {
    return os << c.shape.kind;
}

MeshShape make(std::string kind, void (*tweak)(MeshShape&) = nullptr) {
    MeshShape s;
    s.kind = std::move(kind);
    if (tweak) tweak(s);
    return s;
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Each shape has the vertices and triangles its construction implies, fills the box its
// values describe, has unit normals, winds every triangle's front the way its normals face,
// and its normals face out of the solid (or the documented way for the flat ones).
TEST_P(Shapes, AreWellFormed) {
    const ShapeCase& c = GetParam();
    const auto mesh = eng::makeMesh(c.shape);
    EXPECT_EQ(mesh->vertices().size(), c.vertices);
    EXPECT_EQ(mesh->triangleCount(), c.triangles);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(mesh->bounds().min[i], c.min[i], 1e-4f) << "min axis " << i;
        EXPECT_NEAR(mesh->bounds().max[i], c.max[i], 1e-4f) << "max axis " << i;
    }
    for (const eng::Vertex& v : mesh->vertices()) {
        ASSERT_NEAR(glm::length(v.normal), 1, 1e-4f);
        switch (c.facing) {
            case ShapeCase::Outward:
                EXPECT_GT(glm::dot(v.normal, v.position), 0) << "a normal facing into the solid";
                break;
            case ShapeCase::Up:
                EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
                break;
            case ShapeCase::TowardsShooter:
                EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
                break;
            case ShapeCase::Tube:
                break;
        }
    }
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const eng::Vertex &a = vs[is[t]], &b = vs[is[t + 1]], &d = vs[is[t + 2]];
        const glm::vec3 front = glm::cross(b.position - a.position, d.position - a.position);
        ASSERT_GT(glm::length(front), 0) << "triangle " << t / 3 << " has no area";
        EXPECT_GT(glm::dot(front, a.normal + b.normal + d.normal), 0)
            << "triangle " << t / 3 << " faces inward";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(
        ShapeCase{make("box",
                       [](MeshShape& s) {
                           s.size = {2, 1, 0.5f};
                       }),
                  24,
                  12,
                  {-1, -0.5f, -0.25f},
                  {1, 0.5f, 0.25f},
                  ShapeCase::Outward},
        ShapeCase{make("plane",
                       [](MeshShape& s) {
                           s.size = {10, 1, 4}, s.segments = 4;
                       }),
                  25,
                  32,
                  {-5, 0, -2},
                  {5, 0, 2},
                  ShapeCase::Up},
        // The poles' rows of zero-area triangles are left out.
        ShapeCase{make("sphere", [](MeshShape& s) { s.radius = 2, s.segments = 8; }),
                  45,
                  48,
                  {-2, -2, -2},
                  {2, 2, 2},
                  ShapeCase::Outward},
        ShapeCase{make("cylinder", [](MeshShape& s) { s.radius = 0.5f, s.height = 3, s.segments = 8; }),
                  38,
                  32,
                  {-0.5f, -1.5f, -0.5f},
                  {0.5f, 1.5f, 0.5f},
                  ShapeCase::Outward},
        ShapeCase{make("disc", [](MeshShape& s) { s.radius = 1, s.segments = 16; }),
                  18,
                  16,
                  {-1, -1, 0},
                  {1, 1, 0},
                  ShapeCase::TowardsShooter},
        ShapeCase{make("cone", [](MeshShape& s) { s.radius = 1, s.height = 2, s.segments = 12; }),
                  40,
                  24,
                  {-1, -1, -1},
                  {1, 1, 1},
                  ShapeCase::Outward},
        // Ten bands: a disc, then nine rings of two triangles a segment.
        ShapeCase{make("target", [](MeshShape& s) { s.radius = 0.6f, s.segments = 12; }),
                  14 + 9 * 26,
                  12 + 9 * 24,
                  {-0.6f, -0.6f, 0},
                  {0.6f, 0.6f, 0},
                  ShapeCase::TowardsShooter},
        // A half circle of radius 1 from -90 to 90 degrees, through the origin at its middle; the
        // tube is 0.1 thick there and 0.055 at the tips, and ten sides round (so 0.0951 deep).
        ShapeCase{make("arc",
                       [](MeshShape& s) { s.radius = 1, s.angle = 180, s.thickness = 0.1f, s.segments = 8; }),
                  9 * 11 + 2 * 12,
                  8 * 20 + 2 * 10,
                  {-1, -1.055f, -0.0951f},
                  {0.1f, 1.055f, 0.0951f},
                  ShapeCase::Tube}));

// The target's vertex colours are its rings, from the centre out: a point's colour is that of
// the band its distance from the centre falls in.
TEST(TargetFace, RingsCarryTheirColoursFromTheCentreOut) {
    MeshShape s = make("target");
    s.radius = 1;
    s.colors = {{1, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    const auto mesh = eng::makeMesh(s);
    const auto& vs = mesh->vertices();
    const auto& is = mesh->indices();
    for (std::size_t t = 0; t < is.size(); t += 3) {
        const glm::vec3 centroid =
            (vs[is[t]].position + vs[is[t + 1]].position + vs[is[t + 2]].position) / 3.0f;
        const auto band = static_cast<std::size_t>(glm::length(centroid) * 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(vs[is[t + static_cast<std::size_t>(k)]].color, s.colors[band]) << "triangle " << t / 3;
    }
    EXPECT_EQ(eng::makeMesh(make("target"))->vertices().front().color, eng::standardTargetColors().front());
}

TEST(MeshShapes, BadValuesAreRefusedWithTheirName) {
    const std::pair<void (*)(MeshShape&), const char*> cases[] = {
        {[](MeshShape& s) { s.kind = "teapot"; }, "teapot"},
        {[](MeshShape& s) { s.radius = 0; }, "radius"},
        {[](MeshShape& s) { s.height = -1; }, "height"},
        {[](MeshShape& s) {
             s.size = {1, std::nanf(""), 1};
         },
         "size"},
        {[](MeshShape& s) { s.segments = 2; }, "segments"},
        {[](MeshShape& s) { s.segments = 100000; }, "segments"},
        {[](MeshShape& s) { s.angle = 400; }, "angle"},
        {[](MeshShape& s) { s.thickness = std::numeric_limits<float>::infinity(); }, "thickness"},
        {[](MeshShape& s) { s.colors.assign(65, glm::vec4(1)); }, "rings"},
    };
    for (const auto& [tweak, name] : cases) {
        try {
            eng::makeMesh(make("sphere", tweak));
            ADD_FAILURE() << "accepted a bad " << name;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// Objects of the same shape share one mesh while it is in use; any difference makes another.
TEST(MeshShapes, TheSameShapeIsSharedAndNearlyTheSameIsNot) {
    MeshShape s = make("cylinder");
    const auto a = eng::sharedMesh(s);
    EXPECT_EQ(eng::sharedMesh(s), a);
    s.radius = std::nextafter(s.radius, 1.0f);
    EXPECT_NE(eng::sharedMesh(s), a);
}

}  // namespace
