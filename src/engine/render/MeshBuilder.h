#pragma once
// The render module's own helper for the procedural shapes: collects vertices and triangles
// and winds every triangle so that its front faces the way its vertex normals point.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"

namespace eng::detail {

class MeshBuilder {
public:
    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color = {1, 1, 1, 1});
    // Skipped when it has no area (the poles of a sphere).
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    std::shared_ptr<const Mesh> build(std::string name);

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// The generators, one per kind; their values are checked already.
void buildBox(MeshBuilder& b, const MeshShape& s);
void buildPlane(MeshBuilder& b, const MeshShape& s);
void buildSphere(MeshBuilder& b, const MeshShape& s);
void buildCylinder(MeshBuilder& b, const MeshShape& s);
void buildDisc(MeshBuilder& b, const MeshShape& s);
void buildCone(MeshBuilder& b, const MeshShape& s);
void buildTarget(MeshBuilder& b, const MeshShape& s);
void buildArc(MeshBuilder& b, const MeshShape& s);

}  // namespace eng::detail
