#pragma once
// Selectors: a target moved or turned to one of several marks, animated by a tween over
// animTime with easeType, or at once. Either form first stops whatever moves the target, so a
// quick second selection wins. A mark outside the list changes nothing.

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class VelaSelect : public eng::Component {
public:
    int firstSelect = 0;
    // Skips the selection when enabled.
    bool dontInit = true;
    int selectLength = 0;
    int currentSelect = 0;

    virtual int GetSelectLength() { return 0; }
    virtual void ActivateSelect(int num);
    virtual void ActivateSelectImmediatley(int num);

    void Select(int num, bool isAnimation);

protected:
    void onCreate() override;
    void onEnable() override;
};

// Shared by both variants: the target, its marks and how it gets there.
class VelaSelectToMarks : public VelaSelect {
public:
    eng::Ref<eng::GameObject> target;
    bool isLocal = true;
    float animTime = 0.2f;
    eng::Ease easeType = eng::Ease::Linear;

protected:
    // The target's Transform and mark num's, or false when either is missing.
    bool find(const std::vector<eng::Ref<eng::GameObject>>& marks, int num, eng::Transform*& moved,
              eng::Transform*& mark) const;
};

class VelaSelectPosition : public VelaSelectToMarks {
public:
    std::vector<eng::Ref<eng::GameObject>> posSelect;

    int GetSelectLength() override { return static_cast<int>(posSelect.size()); }
    void ActivateSelect(int num) override;
    void ActivateSelectImmediatley(int num) override;
};

class VelaSelectRotate : public VelaSelectToMarks {
public:
    std::vector<eng::Ref<eng::GameObject>> rotSelect;

    int GetSelectLength() override { return static_cast<int>(rotSelect.size()); }
    void ActivateSelect(int num) override;
    void ActivateSelectImmediatley(int num) override;
};

void describe(eng::TypeBuilder<VelaSelect>& t);
void describe(eng::TypeBuilder<VelaSelectToMarks>& t);
void describe(eng::TypeBuilder<VelaSelectPosition>& t);
void describe(eng::TypeBuilder<VelaSelectRotate>& t);

}  // namespace game
