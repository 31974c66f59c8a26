#pragma once
// Colour blends along a curve: the curve's value over the seconds since enabling, held to 0..1,
// blends from startColor to endColor. The image (or text, or sprite: a renderer's material
// colour) is the one on the own object when none is set. VelaColorAnim and VelaSpriteColorAnim
// run on game time only; the image and text forms may run on real time. OnRefresh restarts the
// blend and shows its first colour at once.

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

glm::vec4 blendColor(glm::vec4 from, glm::vec4 to, float curveValue);

// What the colour blends share: the clock, the restart and the colour at a time; each form
// says what it colours.
class CurveColorAnim : public eng::Component {
public:
    eng::Curve animCurve;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    float startTime = 0;

    void OnRefresh();

protected:
    virtual bool realTime() const { return false; }
    // Takes the target from the own object when none is set.
    virtual void takeOwnTarget() = 0;
    virtual void paint(glm::vec4 color) = 0;
    void onEnable() override;
    void onUpdate() override;

private:
    void apply(float t);
};

class VelaColorAnim : public CurveColorAnim {
public:
    eng::Ref<eng::UIImage> img;

protected:
    void takeOwnTarget() override;
    void paint(glm::vec4 color) override;
};

class VelaImageColorAnim : public VelaColorAnim {
public:
    bool ignoreTimeScale = false;

protected:
    bool realTime() const override { return ignoreTimeScale; }
};

class VelaTextColorAnim : public CurveColorAnim {
public:
    eng::Ref<eng::Text> text;
    bool ignoreTimeScale = false;

protected:
    bool realTime() const override { return ignoreTimeScale; }
    void takeOwnTarget() override;
    void paint(glm::vec4 color) override;
};

class VelaSpriteColorAnim : public CurveColorAnim {
public:
    eng::Ref<eng::MeshRenderer> img;

protected:
    void takeOwnTarget() override;
    void paint(glm::vec4 color) override;
};

void describe(eng::TypeBuilder<VelaColorAnim>& t);
void describe(eng::TypeBuilder<VelaImageColorAnim>& t);
void describe(eng::TypeBuilder<VelaTextColorAnim>& t);
void describe(eng::TypeBuilder<VelaSpriteColorAnim>& t);

}  // namespace game
