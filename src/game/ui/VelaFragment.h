#pragma once
// An object that bursts into pieces: the children of fragmentAnchor (its own object when not
// set), each with a rigid body, held still in their places until the component is enabled.
// Every enable puts the pieces back, shows them and throws them from exploPoint (its own place
// when not set) with a random strength, spin and lifetime; while they fly `force` pushes them
// (a wind or a lift), and each is hidden when its lifetime ends. All on game time.

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaFragment : public eng::Component {
public:
    static constexpr float kBlastRadius = 10;
    // Force pushes are scaled to a 50-step-a-second feel, whatever the frame rate.
    static constexpr float kForceScale = 50;

    eng::Ref<eng::GameObject> exploPoint;
    eng::Ref<eng::GameObject> fragmentAnchor;
    float exploPower = 500;
    float exploPowerVariable = 100;
    glm::vec3 force{0, 0, 0};
    float torqueSpeed = 200;
    float life = 0;
    float lifeVariable = 0;
    float startTime = 0;

    struct Piece {
        eng::Ref<eng::GameObject> object;
        glm::vec3 localPosition{0};
        glm::quat localRotation{1, 0, 0, 0};
        float lifeEnd = 0;
        bool gone = false;
    };
    const std::vector<Piece>& pieces() const { return pieces_; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    std::vector<Piece> pieces_;
};

void describe(eng::TypeBuilder<VelaFragment>& t);

}  // namespace game
