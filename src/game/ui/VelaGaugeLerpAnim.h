#pragma once
// Gauges that ease towards a target: each frame the shown value closes part of the gap
// (smoothed frame time x speed of it), and snaps once the gap is under 0.01. The first target
// after enabling is shown at once; later ones replay the effect object. VelaGaugeLerpAnim shows
// the value as a filled image's fill, VelaGaugeLerpScaleAnim as the image's local scale on the
// chosen axes (1 on the others). Both ease in game time, so a paused game holds them.

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class UIImage;
}  // namespace eng

namespace game {

class VelaGaugeLerpAnim : public eng::Component {
public:
    float val = 0;  // the target fill, 0 to 1
    float speed = 0.5f;
    eng::Ref<eng::GameObject> effectObject;
    eng::Ref<eng::UIImage> gaugeImage;  // the image on this object unless set
    bool isStarted = false;

    float Val() const { return val; }
    // A value that is not finite is a std::invalid_argument, and nothing changes.
    void Val(float value);
    // The image's fill now (0 without an image); writing it skips the easing.
    float FillAmount() const;
    void FillAmount(float value);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    eng::UIImage* image() const;
};

class VelaGaugeLerpScaleAnim : public eng::Component {
public:
    float val = 0;
    float speed = 0.5f;
    eng::Ref<eng::GameObject> effectObject;
    bool x = true;
    bool y = false;
    bool z = false;
    eng::Ref<eng::UIImage> gaugeImage;  // the image on this object unless set
    float currentVal = 0;               // the value shown
    bool isStarted = false;

    float Val() const { return val; }
    // A value that is not finite is a std::invalid_argument, and nothing changes.
    void Val(float value);
    // The value shown; writing it skips the easing.
    float FillAmount() const { return currentVal; }
    void FillAmount(float value);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    eng::UIImage* image() const;
    void apply();
};

void describe(eng::TypeBuilder<VelaGaugeLerpAnim>& t);
void describe(eng::TypeBuilder<VelaGaugeLerpScaleAnim>& t);

}  // namespace game
