/*
 * Init stores a toast's text and sound, and PopSound plays that sound later, so Init has to come
 * first.
 */
#include "game/ui/MsgSimpleText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/audio/VelaUtilitySound.h"

namespace game {

void MsgSimpleText::Init(const std::string& msg, const std::string& soundName) {
    if (eng::Text* label = msgText.get()) label->text = msg;
    // Replaces the authored sound too: an empty name makes the toast silent.
    popSound = soundName;
}

void MsgSimpleText::PopSound() {
    if (!popSound.empty()) VelaUtilitySound::soundPopAtOrigin(popSound, false);
}

void describe(eng::TypeBuilder<MsgSimpleText>& t) {
    t.name("MsgSimpleText");
    t.field("msgText", &MsgSimpleText::msgText);
    t.field("popSound", &MsgSimpleText::popSound);
    t.method("PopSound", &MsgSimpleText::PopSound);
}

}  // namespace game
