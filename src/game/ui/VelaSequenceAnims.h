#pragma once
// Picture sequences and waves on game time.
// VelaImageSeqAnim: the image shows spriteSeq[k] (texture names), k = the curve at animSpeed x
// the seconds since enabling, times the count, rounded down and held to the list; the image
// then takes the picture's own size. The wind indicator sets animSpeed from code.
// VelaSpriteSeqAnim: the same on a sprite (a renderer's main texture), without the speed factor
// and without resizing.
// VelaAlphaWaveAnim: image i of n is coloured by alphaCurve(t x animSpeed + i / n) between
// downColor and upColor; worked out only once every `interval` seconds, so the wave steps.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIImage.h"

namespace game {

class VelaImageSeqAnim : public eng::Component {
public:
    eng::Ref<eng::UIImage> imgSprite;
    std::vector<std::string> spriteSeq;
    eng::Curve animCurve;
    float animSpeed = 1;
    float startTime = 0;

    // The index shown for a curve value among n pictures.
    static int frameFor(float curveValue, int n);

protected:
    void onEnable() override;
    void onUpdate() override;
};

class VelaSpriteSeqAnim : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> sprite;
    std::vector<std::string> spriteSeq;
    eng::Curve animCurve;
    float startTime = 0;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    // The frame put on the renderer: a texture that does not load is asked for once, not every
    // frame.
    int shownFrame_ = -1;
};

class VelaAlphaWaveAnim : public eng::Component {
public:
    std::vector<eng::Ref<eng::UIImage>> spriteArray;
    eng::Curve alphaCurve;
    glm::vec4 downColor{1, 1, 1, 0};
    glm::vec4 upColor{1, 1, 1, 1};
    float animSpeed = 1;
    float interval = 0;
    float startTime = 0;
    float lastUpdate = 0;
    bool updated = false;

protected:
    void onEnable() override;
    void onUpdate() override;
};

void describe(eng::TypeBuilder<VelaImageSeqAnim>& t);
void describe(eng::TypeBuilder<VelaSpriteSeqAnim>& t);
void describe(eng::TypeBuilder<VelaAlphaWaveAnim>& t);

}  // namespace game
