#pragma once
// Puts the equipped gear on a player character model: the bow in the bow hand, the arrow in
// the drawing hand, the quiver on the back and the glove's material on the hand. Points left
// empty in the scene are found by their names in the model ("BowPoint", "ArrowPoint",
// "QuiverPoint", the glove on "Right Hand"); parts without their point are skipped.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class CharOutfit : public eng::Component {
public:
    static constexpr const char* kBowPoint = "BowPoint";
    static constexpr const char* kArrowPoint = "ArrowPoint";
    static constexpr const char* kQuiverPoint = "QuiverPoint";
    static constexpr const char* kGloveHand = "Right Hand";

    // Its mesh renderers, in hierarchy order, are the material slots.
    eng::Ref<eng::GameObject> gloveRenderer;
    eng::Ref<eng::Transform> arrowPoint;
    eng::Ref<eng::Transform> bowPoint;
    eng::Ref<eng::Transform> quiverPoint;
    eng::Ref<eng::GameObject> arrowObj;  // the arrow model placed last
    int gloveMatNumber = 0;
    float bowScale = 1;

    void UpdateOutfit();
    void Refresh() { UpdateOutfit(); }

protected:
    void onCreate() override;
    void onEnable() override;
};

void describe(eng::TypeBuilder<CharOutfit>& t);

}  // namespace game
