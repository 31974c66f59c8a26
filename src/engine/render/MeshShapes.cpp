/*
 * Checks shape descriptions, picks the generator for a kind and returns the finished mesh.
 * makeMesh validates every value, looks the kind up in one table, lets its generator fill a
 * MeshBuilder and takes the mesh from that. sharedMesh puts a cache in front, keyed by the text of
 * all fields and holding weak references. The builder's methods at the end drop degenerate
 * triangles and settle the winding, so generators need not care about corner order.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/render/MeshBuilder.h"

namespace eng {

namespace {
using Generator = void (*)(detail::MeshBuilder&, const MeshShape&);

struct Kind {
    std::string_view name;
    Generator build;
};

// The one table of shapes: lookup, the list of names and the error text all draw on it, so a new
// shape needs just a row here. It never changes after creation, which keeps the pointers from
// findKind valid.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {"box", detail::buildBox},           {"plane", detail::buildPlane}, {"sphere", detail::buildSphere},
        {"cylinder", detail::buildCylinder}, {"disc", detail::buildDisc},   {"cone", detail::buildCone},
        {"target", detail::buildTarget},     {"arc", detail::buildArc}};
    return list;
}

const Kind* findKind(std::string_view name) {
    for (const Kind& k : kinds())
        if (k.name == name) return &k;
    return nullptr;
}

// Same shape, same key: floats as exact hex, so nearly equal values stay apart.
std::string keyOf(const MeshShape& s) {
    // Every field goes in, even those a kind ignores, so two spheres that differ only in size get
    // separate meshes. A new field of MeshShape must be added here, or differing shapes would
    // share one mesh.
    std::ostringstream out;
    out << std::hexfloat << s.kind << '|' << s.size.x << ',' << s.size.y << ',' << s.size.z << '|' << s.radius
        << '|' << s.height << '|' << s.segments << '|' << s.angle << '|' << s.thickness;
    for (const auto& c : s.colors)
        out << '|' << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
    return out.str();
}
}  // namespace

const std::vector<std::string_view>& meshShapeKinds() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Kind& k : kinds())
            out.push_back(k.name);
        return out;
    }();
    return names;
}

bool isMeshShapeKind(std::string_view kind) {
    return findKind(kind) != nullptr;
}

void checkMeshShapeKind(std::string_view kind) {
    if (isMeshShapeKind(kind)) return;
    std::string known;
    for (auto k : meshShapeKinds())
        known += (known.empty() ? "" : ", ") + std::string(k);
    throw std::invalid_argument("mesh shape \"" + std::string(kind) + "\" does not exist; the shapes are " +
                                known);
}

float checkMeshLength(float value, const char* what) {
    // The finite test is needed for NaN, which would pass the comparison with 0. The value is
    // returned so that a caller can check and assign in one expression.
    if (!std::isfinite(value) || value <= 0)
        throw std::invalid_argument(std::string("mesh ") + what + " must be above 0, got " +
                                    std::to_string(value));
    return value;
}

glm::vec3 checkMeshSize(glm::vec3 size) {
    checkMeshLength(size.x, "size");
    checkMeshLength(size.y, "size");
    checkMeshLength(size.z, "size");
    return size;
}

int checkMeshSegments(int segments) {
    // Three is the fewest sides that enclose an area. The upper limit bounds the mesh: a plane
    // with 256 segments already has 257 * 257 = 66049 vertices.
    if (segments < 3 || segments > 256)
        throw std::invalid_argument("mesh segments must be 3 to 256, got " + std::to_string(segments));
    return segments;
}

float checkMeshAngle(float degrees) {
    if (!std::isfinite(degrees) || degrees <= 0 || degrees > 360)
        throw std::invalid_argument("mesh angle must be above 0 and at most 360 degrees, got " +
                                    std::to_string(degrees));
    return degrees;
}

// Accepts an empty list, for which buildTarget takes the standard colours, and components outside
// 0 to 1. The result refers to the argument itself and must not outlive it.
const std::vector<glm::vec4>& checkMeshColors(const std::vector<glm::vec4>& colors) {
    if (colors.size() > 64)
        throw std::invalid_argument("a target has at most 64 rings, got " + std::to_string(colors.size()));
    for (const auto& c : colors)
        if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
            throw std::invalid_argument("ring colours must be finite numbers");
    return colors;
}

const std::vector<glm::vec4>& standardTargetColors() {
    static const glm::vec4 gold(1.0f, 0.84f, 0.12f, 1), red(0.88f, 0.13f, 0.12f, 1),
        blue(0.12f, 0.56f, 0.9f, 1), black(0.07f, 0.07f, 0.08f, 1), white(0.96f, 0.96f, 0.94f, 1);
    static const std::vector<glm::vec4> colours = {gold, gold,  red,   red,   blue,
                                                   blue, black, black, white, white};
    return colours;
}

std::shared_ptr<const Mesh> makeMesh(const MeshShape& shape) {
    // All values are checked whatever the kind, so a box with height 0 is refused too. This must
    // come before the generator runs, since buildCone divides by the height and others by the
    // segments.
    checkMeshShapeKind(shape.kind);
    checkMeshSize(shape.size);
    checkMeshLength(shape.radius, "radius");
    checkMeshLength(shape.height, "height");
    checkMeshSegments(shape.segments);
    checkMeshAngle(shape.angle);
    checkMeshLength(shape.thickness, "thickness");
    checkMeshColors(shape.colors);
    detail::MeshBuilder builder;
    // Cannot be null here, as the kind passed its check above.
    findKind(shape.kind)->build(builder, shape);
    return builder.build(shape.kind);
}

std::shared_ptr<const Mesh> sharedMesh(const MeshShape& shape) {
    static std::map<std::string, std::weak_ptr<const Mesh>> made;
    const std::string key = keyOf(shape);
    if (auto hit = made.find(key); hit != made.end())
        if (auto mesh = hit->second.lock()) return mesh;
    auto mesh = makeMesh(shape);
    // Forget the shapes nobody uses any more before the table grows.
    if (made.size() > 256) std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    // Stored weakly, so the table keeps no mesh alive. This also replaces an expired entry of the
    // same key.
    made[key] = mesh;
    return mesh;
}

namespace detail {

std::uint32_t MeshBuilder::vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color) {
    vertices_.push_back({position, normal, uv, color});
    // Indices are handed out in sequence from 0, which the generators' arithmetic relies on.
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = vertices_[a], &vb = vertices_[b], &vc = vertices_[c];
    const glm::vec3 front = glm::cross(vb.position - va.position, vc.position - va.position);
    const float area2 = glm::length(front);
    const float scale = glm::length(vb.position - va.position) + glm::length(vc.position - va.position);
    // front is twice the area in length, compared with the squared edge lengths so that the test
    // does not depend on scale. Legs of 1 give 1 against 4e-7, and legs of 0.001 pass by the same
    // ratio. Triangles collapsed at a sphere's pole are dropped here.
    if (area2 <= 1e-7f * scale * scale) return;
    const glm::vec3 facing = va.normal + vb.normal + vc.normal;
    // Swapping two corners turns the triangle over when its front points against the summed
    // normals.
    if (glm::dot(front, facing) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

std::shared_ptr<const Mesh> MeshBuilder::build(std::string name) {
    // Moves the data out, so a builder yields one mesh.
    return std::make_shared<const Mesh>(std::move(name), std::move(vertices_), std::move(indices_));
}

}  // namespace detail

}  // namespace eng
