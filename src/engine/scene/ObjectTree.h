#pragma once
// A description of objects ready to be built any number of times: names, tags, layers, active
// flags, placements, components with their field values, and references between the objects
// of the description. Scene and template files are read into one (TreeReader.h), and so is a
// live object that is copied (Instantiate.h): building it is the one way objects are copied.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

namespace eng {

class GameObject;
class Transform;

// One entry of a reference field: a part of an object of the description, or, when object is
// -1, the value `keep` as it stands (none, or an object outside the description).
struct TreeRef {
    int object = -1;
    // -1 the object itself, 0 its Transform, k >= 1 its k-th component.
    int part = -1;
    Value keep;
};

struct TreeComponent {
    const TypeInfo* type = nullptr;
    std::uint8_t hooks = 0;
    struct Setting {
        const FieldInfo* field;
        Value value;
    };
    std::vector<Setting> values;
    struct Reference {
        const FieldInfo* field;
        bool list;
        std::vector<TreeRef> targets;  // one entry unless list
    };
    std::vector<Reference> references;
};

struct TreeObject {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    int parent = -1;   // index of the parent in the description; -1 for a root
    std::string path;  // "/Root/Child", for errors
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    std::vector<TreeComponent> components;
};

struct ObjectTree {
    // Names the origin in errors: a file, or the object copied.
    std::string source;
    // Parents before children, each root followed by its whole subtree.
    std::vector<TreeObject> objects;

    // Makes the objects: the roots under parent with their local placement, or as roots of the
    // scene objects are made in; with asClone the roots are named by the copy rule (cloneName,
    // Instantiate.h). Nothing wakes before the tree is whole: every field and reference is set,
    // then the roots take their active flags (and their hooks run, in a loaded scene). A field
    // that refuses its value is a DataError naming source, object and field, and the objects
    // made so far are gone again. Returns the first root (null for an empty description).
    GameObject* build(Transform* parent, bool asClone) const;
};

}  // namespace eng
