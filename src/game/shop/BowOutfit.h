#pragma once
// Puts the equipped bow string's material on a bow model, and keeps where the string's pull
// point rests so a released string springs back there. A string renderer left empty in the
// scene is the model's part named "String".

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class MeshRenderer;
class Transform;
}  // namespace eng

namespace game {

class BowOutfit : public eng::Component {
public:
    static constexpr const char* kString = "String";

    eng::Ref<eng::MeshRenderer> bowstringRenderer;
    eng::Ref<eng::Transform> stringHandPoint;
    eng::Ref<eng::Transform> arrowHeadPoint;

    void UpdateOutfit();
    void ResetBowstring();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    glm::vec3 handRest_{0, 0, 0};
};

void describe(eng::TypeBuilder<BowOutfit>& t);

}  // namespace game
