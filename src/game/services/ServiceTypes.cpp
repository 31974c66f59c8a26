/*
 * Registers six component types in a single call; which fields and methods each one exposes by
 * name is set in the describe function beside that type's code.
 */
#include "game/services/ServiceTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/AdManager.h"
#include "game/services/GPLoginHandler.h"
#include "game/services/GPLoginUI.h"
#include "game/services/GPSubmitScoreHandler.h"
#include "game/services/GPSubmitScoreListHandler.h"
#include "game/services/ScoreUpload.h"
#include "game/services/SocialManager.h"

namespace game {

void registerServiceTypes() {
    eng::registerTypes<SocialManager, GPLoginHandler, GPLoginUI, GPSubmitScoreHandler,
                       GPSubmitScoreListHandler, ScoreUpload>();
}

}  // namespace game
