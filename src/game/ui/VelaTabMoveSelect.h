#pragma once
// Switches that move things: a marker sent to the selected entry's local position, and entries
// scaled up when selected and down otherwise; either at once or over 0.1 s, eased in and out.

#include <vector>

#include <glm/vec3.hpp>

#include "game/ui/VelaTab.h"

namespace game {

// How long an animated move or scale of a switch takes.
inline constexpr float kTabTweenTime = 0.1f;

// selectObj moves to the selected entry's local position; the other entries are left alone.
class VelaTabPosSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::GameObject>> tabs;
    eng::Ref<eng::GameObject> selectObj;
    bool animateSelect = false;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
};

class VelaTabScaleSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::GameObject>> tabs;
    glm::vec3 activateScle{1.2f, 1.2f, 1.2f};
    glm::vec3 deactivateScale{1, 1, 1};
    bool animateSelect = false;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;

private:
    void scaleTo(int num, glm::vec3 scale);
};

void describe(eng::TypeBuilder<VelaTabPosSelect>& t);
void describe(eng::TypeBuilder<VelaTabScaleSelect>& t);

}  // namespace game
