#pragma once
// Triangles to draw: vertices with position, normal, texture coordinate and colour, and three
// indices per triangle. A triangle's front is the side from which cross(b - a, c - a) points
// out, which is the side its vertex normals face; backends cull the other side.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct Vertex {
    glm::vec3 position{0, 0, 0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0, 0};
    glm::vec4 color{1, 1, 1, 1};
};

// An axis-aligned box, in the mesh's own space.
struct Bounds {
    glm::vec3 min{0, 0, 0};
    glm::vec3 max{0, 0, 0};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

class Mesh {
public:
    // Every index must name a vertex and the count be a multiple of three
    // (std::invalid_argument otherwise). The bounds are worked out here.
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    // Unique for the run: backends key their uploads on it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_;
};

}  // namespace eng
