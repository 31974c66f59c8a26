#pragma once
// The cans of a bonus round and the watch over their pile. A can counts once as knocked down
// the first time it falls below the pile's floor (world y -0.5); the pile reports its event to
// the scene machine once every can has been still for two checks in a row.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

namespace game {

class CanBehaviour : public eng::Component {
public:
    static constexpr float kFallenHeight = -0.5f;
    static constexpr float kStillDistance = 0.001f;

    bool isDeadPiles = false;
    glm::vec3 oldPos{0, 0, 0};
    float dist = 0;
    bool soundEnable = false;
    eng::Ref<eng::AudioSource> hitSound;

    // Still since the last frame, or fallen off the pile.
    bool IsSleep() const;

protected:
    void onEnable() override;
    void onUpdate() override;
    void onCollisionEnter(const eng::Contact& contact) override;
};

class DetectStable : public eng::Component {
public:
    std::vector<eng::Ref<CanBehaviour>> canObj;
    float interval = 0.5f;
    std::string detectEvent;
    bool isStart = false;
    float startTime = 0;
    int stableCout = 0;

    void StartDetect();
    // Every can's body becomes kinematic: the pile holds still from now on.
    void FreezeAllCan();

protected:
    void onUpdate() override;
};

void describe(eng::TypeBuilder<CanBehaviour>& t);
void describe(eng::TypeBuilder<DetectStable>& t);

}  // namespace game
