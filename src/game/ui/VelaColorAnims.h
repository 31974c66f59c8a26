#pragma once
// Colour blends along a curve: the curve's value over the seconds since enabling, held to 0..1,
// blends from startColor to endColor. The image (or text) is the one on the own object when
// none is set. VelaColorAnim runs on game time only; the other two may run on real time.
// OnRefresh restarts the blend and shows its first colour at once.

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

glm::vec4 blendColor(glm::vec4 from, glm::vec4 to, float curveValue);

class VelaColorAnim : public eng::Component {
public:
    eng::Ref<eng::UIImage> img;
    eng::Curve animCurve;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    float startTime = 0;

    void OnRefresh();

protected:
    virtual bool realTime() const { return false; }
    void onEnable() override;
    void onUpdate() override;
    void apply(float t);
};

class VelaImageColorAnim : public VelaColorAnim {
public:
    bool ignoreTimeScale = false;

protected:
    bool realTime() const override { return ignoreTimeScale; }
};

class VelaTextColorAnim : public eng::Component {
public:
    eng::Ref<eng::Text> text;
    eng::Curve animCurve;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    bool ignoreTimeScale = false;
    float startTime = 0;

    void OnRefresh();

protected:
    void onEnable() override;
    void onUpdate() override;
    void apply(float t);
};

void describe(eng::TypeBuilder<VelaColorAnim>& t);
void describe(eng::TypeBuilder<VelaImageColorAnim>& t);
void describe(eng::TypeBuilder<VelaTextColorAnim>& t);

}  // namespace game
