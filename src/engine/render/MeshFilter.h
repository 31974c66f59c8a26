#pragma once
// Which mesh an object draws: a procedural shape by name and values (MeshShapes.h), which is
// what scenes and templates write, or a mesh made in code. The mesh is made when it is first
// asked for after a change, and shared between objects of the same shape.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter final : public Component {
public:
    // "" (no mesh) or one of meshShapeKinds(); each setter checks its value as MeshShapes.h
    // says and throws std::invalid_argument naming it.
    const std::string& shape() const { return shape_.kind; }
    void setShape(std::string kind);
    glm::vec3 size() const { return shape_.size; }
    void setSize(glm::vec3 size);
    float radius() const { return shape_.radius; }
    void setRadius(float radius);
    float height() const { return shape_.height; }
    void setHeight(float height);
    int segments() const { return shape_.segments; }
    void setSegments(int segments);
    float angle() const { return shape_.angle; }
    void setAngle(float degrees);
    float thickness() const { return shape_.thickness; }
    void setThickness(float thickness);
    const std::vector<glm::vec4>& colors() const { return shape_.colors; }
    void setColors(std::vector<glm::vec4> colors);

    // A mesh made in code; the shape reads "" afterwards. Copies of the object (Instantiate)
    // do not carry it: they are made from the stored fields.
    void setMesh(std::shared_ptr<const Mesh> mesh);
    // The mesh to draw, or nullptr when there is none.
    const std::shared_ptr<const Mesh>& mesh() const;

private:
    void changed() { built_ = false; }
    static MeshShape noShape() {
        MeshShape s;
        s.kind.clear();
        return s;
    }

    MeshShape shape_ = noShape();
    mutable std::shared_ptr<const Mesh> mesh_;
    mutable bool built_ = true;
};

void describe(TypeBuilder<MeshFilter>& t);

}  // namespace eng
