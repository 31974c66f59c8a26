/*
 * Registers the four components in one call, which registerDialogueTypes also makes for the
 * toasts' captions.
 */
#include "game/ui/LanguageTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/GradientText.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/VelaFontReplace.h"
#include "game/ui/VelaImageLocalize.h"

namespace game {

void registerLanguageTypes() {
    eng::registerTypes<VelaFontReplace, VelaImageLocalize, GradientText, LocalizedText>();
}

}  // namespace game
