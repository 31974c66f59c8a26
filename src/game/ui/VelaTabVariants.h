#pragma once
// The switches whose entries change how they look: a tint, a text colour or a picture per
// state, and one image showing the picture of the selected entry.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/ui/VelaTab.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

namespace game {

// Images tinted activeColor when selected, deactieColor otherwise.
class VelaTabColorSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::UIImage>> tabs;
    glm::vec4 activeColor{1, 1, 1, 1};
    glm::vec4 deactieColor{0.5f, 0.5f, 0.5f, 1};

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// Labels in activeColor when selected, deactieColor otherwise.
class VelaTabTextColorSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::Text>> tabs;
    glm::vec4 activeColor{1, 1, 1, 1};
    glm::vec4 deactieColor{0.5f, 0.5f, 0.5f, 1};

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// Images showing activeSprite when selected, deactieSprite otherwise (sprite names of the
// sprite provider, or texture names).
class VelaTabImageSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::UIImage>> tabs;
    std::string activeSprite;
    std::string deactieSprite;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// The entries are pictures (sprite or texture names); targetSprite shows the selected one and
// keeps it when none is selected.
class VelaTabSpriteSelect : public VelaTab {
public:
    std::vector<std::string> tabs;
    eng::Ref<eng::UIImage> targetSprite;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    void ActivateEntity(int num) override;
};

void describe(eng::TypeBuilder<VelaTabColorSelect>& t);
void describe(eng::TypeBuilder<VelaTabTextColorSelect>& t);
void describe(eng::TypeBuilder<VelaTabImageSelect>& t);
void describe(eng::TypeBuilder<VelaTabSpriteSelect>& t);

}  // namespace game
