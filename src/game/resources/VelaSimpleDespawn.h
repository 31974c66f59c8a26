#pragma once
// Gives its object back to its pool `destroyTime` seconds after it is enabled (never by itself
// for 0), on game time or, with isRealTime, on real time. With disableToDespawn, an object
// switched off by anything else returns to its pool too: exactly once per spawn either way.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class VelaSimpleDespawn : public eng::Component {
public:
    float destroyTime = 0;
    std::string poolName;
    bool disableToDespawn = false;
    bool isRealTime = false;

    // Back to the pool when the pool holds the object as spawned, else only deactivated.
    void Quit();

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    double now() const;
    bool isDespawned_ = false;
    double disableTime_ = 0;
};

// Removes its object `destroyTime` seconds after it is enabled (strictly later, so 0 means the
// first frame in which time has advanced): deactivated with disableObject, else killed through
// the named-object registry (destroyed when there is none). ignoreTimeScale counts real time.
class VelaSimpleDestroy : public eng::Component {
public:
    float destroyTime = 0;
    bool disableObject = false;
    bool ignoreTimeScale = false;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    double now() const;
    double startTime_ = 0;
    bool isCompleted_ = false;
};

void describe(eng::TypeBuilder<VelaSimpleDespawn>& t);
void describe(eng::TypeBuilder<VelaSimpleDestroy>& t);

}  // namespace game
