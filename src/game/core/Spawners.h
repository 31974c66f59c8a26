#pragma once
// What the instancing actions create objects through: the template provider and the object
// pools, which later subsystems supply and install while they are available (HostSlot.h). While none is
// installed the actions create nothing and say so in the log.

#include <string>

#include "engine/fsm/HostSlot.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class TemplateSpawner : public eng::HostSlot<TemplateSpawner> {
public:
    virtual ~TemplateSpawner() = default;
    // A copy of the named template, with no start-up argument, under the object carrying
    // parentTag (at the root for an empty tag); null when it cannot be made.
    virtual eng::GameObject* InstanceTemplate(const std::string& templateName,
                                              const std::string& parentTag) = 0;
};

class PoolSpawner : public eng::HostSlot<PoolSpawner> {
public:
    virtual ~PoolSpawner() = default;
    // An instance of the template from the named pool, under parent (at the root for null);
    // null when it cannot be had.
    virtual eng::GameObject* Spawn(const std::string& poolName, const std::string& templateName,
                                   eng::Transform* parent) = 0;
};

}  // namespace game
