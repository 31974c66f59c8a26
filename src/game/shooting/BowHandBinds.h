#pragma once
// The first-person bow and string following the drawing hand, switched by the character's
// animations or the shot-cycle machine. The character names its hand's arrow point and the
// point holding the bow; the bow (that point's first child) names its arrow rest
// "arrowHeadPoint" and its string's pull point "stringHandPoint".
//
// ArrowBind: while bound, the nocked arrow (the first child of the hand's arrow point) looks at
// the arrow rest after every frame's animation; unbinding removes the nocked arrow, which has
// left the hand. BowStringBind: while bound, the string's pull point sits on the hand's arrow
// point every frame; unbinding (or switching the component off) lets it spring back.

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

// The bow held at bowPoint, and one of its named points; null when either is missing.
eng::Transform* BowPart(const eng::Transform* bowPoint, const char* name);

class ArrowBind : public eng::Component {
public:
    static constexpr const char* kRestName = "arrowHeadPoint";

    eng::Ref<eng::Transform> handArrowPoint;  // the character's arrow point
    eng::Ref<eng::Transform> bowPoint;        // the character's point holding the bow
    eng::Ref<eng::Transform> arrowHeadPoint;
    eng::Ref<eng::Transform> arrowPoint;
    bool bindStart = false;

    void BindArrow();
    void UnbindArrow();

protected:
    void onLateUpdate() override;
};

class BowStringBind : public eng::Component {
public:
    static constexpr const char* kPullName = "stringHandPoint";

    eng::Ref<eng::Transform> handArrowPoint;
    eng::Ref<eng::Transform> bowPoint;
    eng::Ref<eng::Transform> stringHandPoint;
    eng::Ref<eng::Transform> arrowPoint;
    bool bindStart = false;

    void BindString();
    void UnbindString();

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    // Where the pull point rests on its bow, taken when the binding starts.
    glm::vec3 rest_{0, 0, 0};
};

void describe(eng::TypeBuilder<ArrowBind>& t);
void describe(eng::TypeBuilder<BowStringBind>& t);

}  // namespace game
