/*
 * Flips through pictures and fades rows of images by sampling curves over game time. Each
 * component notes the clock in onEnable and feeds the time since then to its curve, so enabling
 * again restarts the sequence. The two picture components share frameFor to turn a curve value
 * into a list index, while the wave blends two colours for each image.
 */
#include "game/ui/VelaSequenceAnims.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/core/GameClock.h"
#include "game/ui/EffectCurve.h"
#include "game/ui/VelaColorAnims.h"

namespace game {

int VelaImageSeqAnim::frameFor(float curveValue, int n) {
    // Must come before the clamp and cast: NaN would pass through the clamp and has no int value,
    // and with n at 0 the upper bound would lie below the lower.
    if (n <= 0 || !std::isfinite(curveValue)) return 0;
    const float k = std::floor(curveValue * static_cast<float>(n));
    // For n = 4, a value of 0.5 gives 2, 1.0 gives 4 and is held to 3, and -0.2 gives -1 and is
    // held to 0. Clamping while still a float keeps huge values from overflowing the int.
    return static_cast<int>(std::clamp(k, 0.0f, static_cast<float>(n - 1)));
}

void VelaImageSeqAnim::onEnable() {
    startTime = clockNow(false);
    if (!imgSprite) imgSprite = gameObject().GetComponent<eng::UIImage>();
}

void VelaImageSeqAnim::onUpdate() {
    auto* image = imgSprite.get();
    if (!image || spriteSeq.empty()) return;
    const float t = clockNow(false) - startTime;
    const int n = static_cast<int>(spriteSeq.size());
    const std::string& sprite = spriteSeq[static_cast<std::size_t>(frameFor(animCurve.evaluate(animSpeed * t), n))];
    // Compared with what the image holds now, so a texture set by other code is replaced at the
    // next update. The size is reset only when the picture changes.
    if (image->texture != sprite) {
        image->texture = sprite;
        image->SetNativeSize();
    }
}

void VelaSpriteSeqAnim::onEnable() {
    startTime = clockNow(false);
    // frameFor never returns -1, so the first update after enabling sets the texture.
    shownFrame_ = -1;
    if (!sprite) sprite = gameObject().GetComponent<eng::MeshRenderer>();
}

void VelaSpriteSeqAnim::onUpdate() {
    auto* renderer = sprite.get();
    if (!renderer || spriteSeq.empty()) return;
    const int n = static_cast<int>(spriteSeq.size());
    const int k = VelaImageSeqAnim::frameFor(animCurve.evaluate(clockNow(false) - startTime), n);
    if (k == shownFrame_) return;
    shownFrame_ = k;
    renderer->setMainTexture(spriteSeq[static_cast<std::size_t>(k)]);
}

void VelaAlphaWaveAnim::onEnable() {
    startTime = clockNow(false);
    // Makes the first update after enabling draw at once instead of waiting out an interval begun
    // earlier.
    updated = false;
}

void VelaAlphaWaveAnim::onUpdate() {
    const float now = clockNow(false);
    if (updated && now - lastUpdate < interval) return;
    updated = true;
    // Takes the current time, so steps fall on updates: with interval 0.1 and updates 0.03 apart,
    // the wave moves every 0.12.
    lastUpdate = now;
    const float t = now - startTime;
    const float n = static_cast<float>(spriteArray.size());
    for (std::size_t i = 0; i < spriteArray.size(); ++i) {
        auto* image = spriteArray[i].get();
        if (!image) continue;
        // Four images sample the curve at offsets 0, 0.25, 0.5 and 0.75. A missing image still
        // counts in n and i, so the others keep their phase. An empty list never gets to the
        // division.
        const float v = alphaCurve.evaluate(t * animSpeed + static_cast<float>(i) / n);
        image->color = blendColor(downColor, upColor, v);
    }
}

void describe(eng::TypeBuilder<VelaImageSeqAnim>& t) {
    t.name("VelaImageSeqAnim");
    t.field("imgSprite", &VelaImageSeqAnim::imgSprite);
    t.field("spriteSeq", &VelaImageSeqAnim::spriteSeq);
    curveField(t, "animCurve", &VelaImageSeqAnim::animCurve);
    t.field("animSpeed", &VelaImageSeqAnim::animSpeed);
    t.field("startTime", &VelaImageSeqAnim::startTime).notStored();
}

void describe(eng::TypeBuilder<VelaSpriteSeqAnim>& t) {
    t.name("VelaSpriteSeqAnim");
    t.field("sprite", &VelaSpriteSeqAnim::sprite);
    t.field("spriteSeq", &VelaSpriteSeqAnim::spriteSeq);
    curveField(t, "animCurve", &VelaSpriteSeqAnim::animCurve);
    t.field("startTime", &VelaSpriteSeqAnim::startTime).notStored();
}

void describe(eng::TypeBuilder<VelaAlphaWaveAnim>& t) {
    t.name("VelaAlphaWaveAnim");
    t.field("spriteArray", &VelaAlphaWaveAnim::spriteArray);
    curveField(t, "alphaCurve", &VelaAlphaWaveAnim::alphaCurve);
    t.field("downColor", &VelaAlphaWaveAnim::downColor);
    t.field("upColor", &VelaAlphaWaveAnim::upColor);
    t.field("animSpeed", &VelaAlphaWaveAnim::animSpeed);
    t.field("interval", &VelaAlphaWaveAnim::interval);
    t.field("startTime", &VelaAlphaWaveAnim::startTime).notStored();
    t.field("lastUpdate", &VelaAlphaWaveAnim::lastUpdate).notStored();
    t.field("updated", &VelaAlphaWaveAnim::updated).notStored();
}

}  // namespace game
