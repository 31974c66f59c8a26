/*
 * A press passes selectNum on to the referenced switch without a range check; when the reference
 * is empty, nothing happens.
 */
#include "game/ui/VelaButtonToTabSelect.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void VelaButtonToTabSelect::ButtonAct() {
    if (VelaTabSelect* tab = tabSelect.get()) tab->TabSelect(selectNum);
}

void describe(eng::TypeBuilder<VelaButtonToTabSelect>& t) {
    t.name("VelaButtonToTabSelect").base<VelaButtonToAction>();
    t.field("tabSelect", &VelaButtonToTabSelect::tabSelect);
    t.field("selectNum", &VelaButtonToTabSelect::selectNum);
}

}  // namespace game
