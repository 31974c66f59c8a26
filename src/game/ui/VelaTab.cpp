/*
 * Stores which entry is selected and tells each entry whether it is on or off. Both selecting
 * methods record the index, recount the entries and walk them in order, calling virtual hooks that
 * variants fill in. VelaTabSelect answers those hooks by switching game objects.
 */
#include "game/ui/VelaTab.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

// Empty so that a variant may override just one half, as VelaTabPosSelect does.
void VelaTab::ActivateEntity(int) {}
void VelaTab::DeactivateEntity(int) {}

void VelaTab::onCreate() {
    tabLength = GetTabLength();
}

void VelaTab::onEnable() {
    if (dontInit) return;
    // kNone matches no index in the walk, so every entry is deactivated.
    TabSelect(startWithHide ? kNone : firstTabs);
}

void VelaTab::TabSelect(int num) {
    currentTabs = num;
    tabLength = GetTabLength();
    for (int i = 0; i < tabLength; ++i) {
        // With three entries, selecting 1 calls off, on, off; an entry already in the right state
        // is told again.
        if (i == num)
            ActivateEntity(i);
        else
            DeactivateEntity(i);
    }
}

void VelaTab::TabAllActive() {
    // Lies outside any list, so tabEntry finds no current object afterwards.
    currentTabs = kAll;
    tabLength = GetTabLength();
    for (int i = 0; i < tabLength; ++i)
        ActivateEntity(i);
}

eng::GameObject* VelaTabSelect::GetCurrentTabObject() {
    return tabEntry(tabs, currentTabs);
}

void VelaTabSelect::ActivateEntity(int num) {
    if (eng::GameObject* tab = tabEntry(tabs, num)) tab->SetActive(true);
}

void VelaTabSelect::DeactivateEntity(int num) {
    if (eng::GameObject* tab = tabEntry(tabs, num)) tab->SetActive(false);
}

void describe(eng::TypeBuilder<VelaTab>& t) {
    using V = VelaTab;
    t.name("VelaTab");
    t.field("firstTabs", &V::firstTabs);
    t.field("dontInit", &V::dontInit);
    t.field("currentTabs", &V::currentTabs);
    t.field("startWithHide", &V::startWithHide);
    t.field("tabLength", &V::tabLength);
    t.method("TabSelect", &V::TabSelect);
    t.method("TabAllActive", &V::TabAllActive);
    t.method("GetCurrentTab", &V::GetCurrentTab);
    t.method("GetTabLength", &V::GetTabLength);
    t.method("GetCurrentTabObject", &V::GetCurrentTabObject);
}

void describe(eng::TypeBuilder<VelaTabSelect>& t) {
    t.name("VelaTabSelect").base<VelaTab>();
    t.field("tabs", &VelaTabSelect::tabs);
}

}  // namespace game
