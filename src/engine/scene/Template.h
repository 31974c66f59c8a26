#pragma once
// A template: one object with its children and components, read from a JSON file of the data
// folder (data/templates/*.json; the format is in TreeReader.h) and copied into scenes any
// number of times. A copy is named by the copy rule, "<name>(clone)" (Instantiate.h).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/scene/ObjectTree.h"
#include "engine/store/Resources.h"

namespace eng {

class GameObject;
class Transform;

class Template {
public:
    // "templates/arrow.json": read once, checked whole and cached by `resources` until it
    // unloads it. A missing or broken file is a DataError naming the file and the object path.
    static std::shared_ptr<const Template> load(std::string_view path,
                                                Resources& resources = Resources::shared());
    // From JSON at hand; source names it in errors.
    static Template fromJson(const nlohmann::json& json, const std::string& source);

    // The name of its root object, which its copies carry before "(clone)".
    const std::string& name() const { return tree_.objects.front().name; }
    const ObjectTree& tree() const { return tree_; }

    // A copy of the whole tree with the references inside it pointing at the copies: under
    // parent with the local placement of the file, or a root of the scene objects are made in.
    // It wakes whole, as a new object does (see ObjectTree::build).
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    explicit Template(ObjectTree tree) : tree_(std::move(tree)) {}
    ObjectTree tree_;
};

}  // namespace eng
