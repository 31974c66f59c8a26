#pragma once
// Position and scale along a curve, over the seconds since enabling.
// VelaLocalPosAnim: the local position of targetObject (own object when not set) blends from
// pos1 to pos2 by the curve held to 0..1; nothing moves until the first frame.
// VelaAnchorPositionAnim: the same on a UI rect's anchored position (x, y; z is the local
// z), applied at once when enabled so a panel never shows a frame in its old place.
// VelaLocalScaleAnim: the axes chosen by x, y, z take the curve's value itself; when enabled
// the curve's value at 0 is applied at once.

#include <glm/vec3.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class VelaLocalPosAnim : public eng::Component {
public:
    eng::Ref<eng::GameObject> targetObject;
    eng::Curve animCurve;
    glm::vec3 pos1{0, 0, 0};
    glm::vec3 pos2{0, 0, 0};
    float startTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;
};

class VelaAnchorPositionAnim : public eng::Component {
public:
    eng::Ref<eng::RectTransform> targetObject;
    eng::Curve animCurve;
    glm::vec3 pos1{0, 0, 0};
    glm::vec3 pos2{0, 0, 0};
    float startTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;
    void apply(float t);
};

class VelaLocalScaleAnim : public eng::Component {
public:
    eng::Ref<eng::GameObject> anchor;
    eng::Curve animCurve;
    bool x = true;
    bool y = true;
    bool z = true;
    bool ignoreTimeScale = false;
    float startTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;
    void apply(float t);
};

void describe(eng::TypeBuilder<VelaLocalPosAnim>& t);
void describe(eng::TypeBuilder<VelaAnchorPositionAnim>& t);
void describe(eng::TypeBuilder<VelaLocalScaleAnim>& t);

}  // namespace game
