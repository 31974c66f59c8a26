/*
 * Stores a shape description and turns it into a mesh only on demand. Setters validate, store and
 * mark the mesh stale through changed(); the next mesh() call then asks sharedMesh() for one.
 * Setting several values in a row therefore costs a single lookup.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeBuilder.h"

namespace eng {

void MeshFilter::setShape(std::string kind) {
    // The empty kind means no mesh and skips the check. Checking before the move keeps the old
    // shape when the name is refused.
    if (!kind.empty()) checkMeshShapeKind(kind);
    shape_.kind = std::move(kind);
    changed();
}

void MeshFilter::setSize(glm::vec3 size) {
    shape_.size = checkMeshSize(size);
    changed();
}

void MeshFilter::setRadius(float radius) {
    shape_.radius = checkMeshLength(radius, "radius");
    changed();
}

void MeshFilter::setHeight(float height) {
    shape_.height = checkMeshLength(height, "height");
    changed();
}

void MeshFilter::setSegments(int segments) {
    shape_.segments = checkMeshSegments(segments);
    changed();
}

void MeshFilter::setAngle(float degrees) {
    shape_.angle = checkMeshAngle(degrees);
    changed();
}

void MeshFilter::setThickness(float thickness) {
    shape_.thickness = checkMeshLength(thickness, "thickness");
    changed();
}

void MeshFilter::setColors(std::vector<glm::vec4> colors) {
    checkMeshColors(colors);
    shape_.colors = std::move(colors);
    changed();
}

void MeshFilter::setMesh(std::shared_ptr<const Mesh> mesh) {
    // Clearing the kind and setting built_ makes mesh() return this pointer as it is. A later
    // shape setter clears built_ again, and mesh() then replaces it according to the stored shape.
    shape_.kind.clear();
    mesh_ = std::move(mesh);
    built_ = true;
}

const std::shared_ptr<const Mesh>& MeshFilter::mesh() const {
    // A separate flag is needed because null is a valid result, for an empty kind. The cached
    // members are mutable so that this const getter can fill them.
    if (!built_) {
        mesh_ = shape_.kind.empty() ? nullptr : sharedMesh(shape_);
        built_ = true;
    }
    return mesh_;
}

void describe(TypeBuilder<MeshFilter>& t) {
    t.name("MeshFilter").base<Component>();
    // The described "mesh" property is the shape's kind string, so a mesh given to setMesh() is
    // not part of it.
    t.property("mesh", &MeshFilter::shape, &MeshFilter::setShape);
    t.property("size", &MeshFilter::size, &MeshFilter::setSize);
    t.property("radius", &MeshFilter::radius, &MeshFilter::setRadius);
    t.property("height", &MeshFilter::height, &MeshFilter::setHeight);
    t.property("segments", &MeshFilter::segments, &MeshFilter::setSegments);
    t.property("angle", &MeshFilter::angle, &MeshFilter::setAngle);
    t.property("thickness", &MeshFilter::thickness, &MeshFilter::setThickness);
    t.property("colors", &MeshFilter::colors, &MeshFilter::setColors);
}

}  // namespace eng
