#pragma once
// Indexed switches: one of several entries selected, the others not. The base keeps the
// selection and walks the entries; each variant says what its entries are and what selecting
// or deselecting one does. A selection outside the entries (-1, or past the end) deselects
// all of them; TabAllActive selects every one (currentTabs -2).

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class VelaTab : public eng::Component {
public:
    static constexpr int kNone = -1;
    static constexpr int kAll = -2;

    // Selected when enabled, unless dontInit (or startWithHide, which selects none).
    int firstTabs = 0;
    bool dontInit = true;
    int currentTabs = 0;
    bool startWithHide = false;
    // The number of entries, counted at creation and at every selection.
    int tabLength = 0;

    virtual int GetTabLength() { return 0; }
    // The selected entry's object; none in the base.
    virtual eng::GameObject* GetCurrentTabObject() { return nullptr; }
    virtual void ActivateEntity(int num);
    virtual void DeactivateEntity(int num);

    void TabSelect(int num);
    void TabAllActive();
    int GetCurrentTab() const { return currentTabs; }

protected:
    void onCreate() override;
    void onEnable() override;
};

// Entries are scene objects: the selected one active, the others inactive.
class VelaTabSelect : public VelaTab {
public:
    std::vector<eng::Ref<eng::GameObject>> tabs;

    int GetTabLength() override { return static_cast<int>(tabs.size()); }
    eng::GameObject* GetCurrentTabObject() override;
    void ActivateEntity(int num) override;
    void DeactivateEntity(int num) override;
};

// The entry of a list at num, or null when num is outside it or the entry is gone.
template <typename T>
T* tabEntry(const std::vector<eng::Ref<T>>& list, int num) {
    if (num < 0 || num >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(num)].get();
}

void describe(eng::TypeBuilder<VelaTab>& t);
void describe(eng::TypeBuilder<VelaTabSelect>& t);

}  // namespace game
