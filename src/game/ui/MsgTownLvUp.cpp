/*
 * Fills a level-up toast from a type and a level, and plays its fixed sound when PopSound is
 * called. Both methods are registered by name.
 */
#include "game/ui/MsgTownLvUp.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/audio/VelaUtilitySound.h"
#include "game/ui/VelaTab.h"

namespace game {

void MsgTownLvUp::Init(int type, int level) {
    // One index drives both tabs, so their entries must be in the same order.
    if (VelaTab* tab = nameTab.get()) tab->TabSelect(type);
    if (VelaTab* tab = imageTab.get()) tab->TabSelect(type);
    // Level 0 shows as "Lv1".
    if (eng::Text* label = levelupText.get()) label->text = "Lv" + std::to_string(level + 1);
}

void MsgTownLvUp::PopSound() { VelaUtilitySound::soundPopAtOrigin(kSound, false); }

void describe(eng::TypeBuilder<MsgTownLvUp>& t) {
    t.name("MsgTownLvUp");
    t.field("nameTab", &MsgTownLvUp::nameTab);
    t.field("imageTab", &MsgTownLvUp::imageTab);
    t.field("levelupText", &MsgTownLvUp::levelupText);
    t.method("Init", &MsgTownLvUp::Init);
    t.method("PopSound", &MsgTownLvUp::PopSound);
}

}  // namespace game
