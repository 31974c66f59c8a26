#pragma once
// Buttons that make objects from templates: VelaButtonToInstance copies a template file
// (templateObj, a data-folder path) and a template the template provider knows by name, each
// when set, under the object tagged parentTag, starting each up with arg; VelaButtonToSpawn
// takes a copy of templateObj from the object pool poolName and places it.

#include <string>

#include "engine/reflect/Object.h"
#include "game/ui/VelaButtonToAction.h"

namespace eng {
class Transform;
}

namespace game {

class VelaButtonToInstance : public VelaButtonToAction {
public:
    std::string templateObj;
    std::string templateName;
    std::string arg;        // none when empty
    std::string parentTag;  // no parent when empty

    void ButtonAct() override;
};

enum class SpawnPositionType { OwnerPos = 0, ParentPos = 1, Ignore = 2 };

class VelaButtonToSpawn : public VelaButtonToAction {
public:
    std::string poolName;
    std::string templateObj;
    // Without one: the object tagged parentTag, or the button itself when no tag is set.
    eng::Ref<eng::Transform> parentTransform;
    std::string parentTag;
    // Where the copy goes: the button's place, the parent's, or where the pool puts it.
    SpawnPositionType positionType = SpawnPositionType::OwnerPos;
    // Left at the roots instead of under the parent.
    bool dontBeChild = false;

    void ButtonAct() override;

private:
    eng::Transform* parent() const;
};

void describe(eng::TypeBuilder<VelaButtonToInstance>& t);
void describe(eng::TypeBuilder<VelaButtonToSpawn>& t);

}  // namespace game
