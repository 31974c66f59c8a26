#pragma once
// Scatters pooled copies of random templates inside a box area on a timed schedule: after
// `startDelay`, `repeatCount` groups of `numOfItem` copies, `intervalOfSpawn` apart, with
// `repeatInterval` more between groups (none after the last); all on game time. Enabling
// starts the schedule over, disabling stops it; objects enabled in the first half second of
// the run (while the first scene loads) do not spawn. Templates are data-folder files.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace game {

class SpawnInterval : public eng::Component {
public:
    int numOfItem = 0;
    float startDelay = 0;
    float intervalOfSpawn = 0;
    int repeatCount = 0;
    float repeatInterval = 0;
    eng::Ref<eng::BoxCollider> spawnArea;
    std::vector<std::string> spawnEntity;
    std::string spawnPoolName;

    // Game seconds from the start of the run before which enabling spawns nothing.
    static constexpr double kStartupQuiet = 0.5;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The readable templates of spawnEntity; unreadable ones are logged and left out.
    std::vector<std::shared_ptr<const eng::Template>> templates() const;
    eng::Routine schedule(std::vector<std::shared_ptr<const eng::Template>> entities);
    void spawnOne(const std::vector<std::shared_ptr<const eng::Template>>& entities);
};

void describe(eng::TypeBuilder<SpawnInterval>& t);

}  // namespace game
