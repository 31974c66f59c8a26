#pragma once
// Meshes made from a name and a few numbers, so scenes need no model files. Every shape is
// centred on its origin unless it says otherwise:
//
//   box       edges `size`
//   plane     `size.x` by `size.z`, facing +y, `segments` cells a side
//   sphere    `radius`, `segments` around and half as many from pole to pole
//   cylinder  `radius`, `height` along y, closed at both ends
//   disc      `radius`, in the x-y plane, facing -z (towards a shooter looking along +z)
//   cone      `radius` at the base, `height` along y, the tip at +y
//   target    a flat face of rings like the disc, one per colour of `colors` from the centre
//             out (the ten rings gold, red, blue, black and white in pairs when empty)
//   arc       a tube bent in the x-y plane: `radius` of the bend, `angle` degrees long, tube
//             `thickness` (its radius) at the middle, thinner towards the tips; the middle of
//             the arc is at the origin and the ends bend back towards -x (a bow's limbs)
//
// Texture coordinates run 0 to 1 across each face (planar for the flat ones); vertex colours
// are white except on the target.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace eng {

struct MeshShape {
    std::string kind = "box";
    glm::vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 1;
    int segments = 24;
    float angle = 90;
    float thickness = 0.02f;
    std::vector<glm::vec4> colors;
};

// The names of the shapes, in the order above.
const std::vector<std::string_view>& meshShapeKinds();
bool isMeshShapeKind(std::string_view kind);

// Checks of the single values, shared with the components that hold them: each throws
// std::invalid_argument naming the value. Sizes and lengths are finite and above zero,
// segments 3 to 256, angles above 0 and at most 360 degrees, at most 64 ring colours.
void checkMeshShapeKind(std::string_view kind);
float checkMeshLength(float value, const char* what);
glm::vec3 checkMeshSize(glm::vec3 size);
int checkMeshSegments(int segments);
float checkMeshAngle(float degrees);
const std::vector<glm::vec4>& checkMeshColors(const std::vector<glm::vec4>& colors);

// A new mesh of that shape; std::invalid_argument for a bad kind or value.
std::shared_ptr<const Mesh> makeMesh(const MeshShape& shape);
// The same, shared: asking twice for the same shape while the first is in use gives the same mesh.
std::shared_ptr<const Mesh> sharedMesh(const MeshShape& shape);

// The ten standard ring colours, centre first.
const std::vector<glm::vec4>& standardTargetColors();

}  // namespace eng
