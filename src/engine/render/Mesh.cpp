/*
 * Takes over the vertex and index data, validates it and computes the bounding box once, so
 * backends can use the indices without checking them again.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <glm/common.hpp>
#include <stdexcept>

namespace eng {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Atomic, so meshes built on different threads still get different ids.
    static std::atomic<std::uint64_t> nextId{1};
    id_ = nextId++;
    if (indices_.size() % 3 != 0)
        throw std::invalid_argument("mesh " + name_ + ": " + std::to_string(indices_.size()) +
                                    " indices do not make whole triangles");
    for (std::uint32_t i : indices_)
        if (i >= vertices_.size())
            throw std::invalid_argument("mesh " + name_ + ": index " + std::to_string(i) + " but only " +
                                        std::to_string(vertices_.size()) + " vertices");
    if (vertices_.empty()) return;
    // Starts from a real vertex, because a zero box would wrongly include the origin: x values 5
    // and 7 must give 5 to 7, not 0 to 7.
    bounds_.min = bounds_.max = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
}

}  // namespace eng
