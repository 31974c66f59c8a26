/*
 * Fills the two tables that scene loading draws on: the type registry, which gives components
 * their names, and the scene manager's list of build indices. registerGameTypes gathers the
 * engine's groups, the game's groups and a few single types, and ends with the start-up's own
 * list. Registering a scene here only hands over a builder for its file.
 */
#include "game/startup/StartupTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTypes.h"
#include "game/art/StandInArt.h"
#include "game/audio/VelaSoundPop.h"
#include "game/content/LoaderComponents.h"
#include "game/control/GameControl.h"
#include "game/match/BridgeActions.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferTypes.h"
#include "game/profile/SettingDataTypes.h"
#include "game/rank/RankTypes.h"
#include "game/resources/ResourceTypes.h"
#include "game/saves/SaveTypes.h"
#include "game/screens/MenuTypes.h"
#include "game/screens/ResultTypes.h"
#include "game/screens/SelectionTypes.h"
#include "game/services/AdManager.h"
#include "game/services/ServiceTypes.h"
#include "game/shooting/ShootingTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/startup/CheckPlatform.h"
#include "game/startup/GCCollection.h"
#include "game/startup/JumpTo0Scene.h"
#include "game/startup/LoadedScene.h"
#include "game/startup/SceneTransition.h"
#include "game/startup/StartSceneData.h"
#include "game/startup/TemplateAtCreation.h"
#include "game/ui/CounterTypes.h"
#include "game/ui/DialogueTypes.h"
#include "game/ui/EffectTypes.h"
#include "game/ui/LanguageTypes.h"
#include "game/ui/UiObjectTypes.h"
#include "game/ui/WidgetTypes.h"

namespace game {

// A new start-up component has to be added to this list, or registerGameTypes will not cover it.
void registerStartupTypes() {
    eng::registerTypes<LoadedScene, JumpTo0Scene, SceneTransition, GCCollection, CheckPlatform,
                       StartSceneData, TemplateAtCreation>();
}

// Call this before loading a scene or template file, since those files refer to components by
// their registered names.
void registerGameTypes() {
    eng::registerRenderTypes();
    eng::registerPhysicsTypes();
    eng::registerAudioTypes();
    eng::registerUiTypes();
    registerUiObjectTypes();
    registerLanguageTypes();
    registerWidgetTypes();
    registerCounterTypes();
    registerDialogueTypes();
    registerEffectTypes();
    registerResourceTypes();
    registerArtTypes();
    registerAudioTypes();
    registerSettingAndAttendanceTypes();
    registerServiceTypes();
    registerShootingTypes();
    registerShopTypes();
    registerSaveTypes();
    registerRankTypes();
    registerMenuTypes();
    registerResultTypes();
    registerSelectionTypes();
    registerOfferTypes();
    registerControlTypes();
    registerBridgeActions();
    // These types are listed directly rather than through a group function; the state machine is
    // the engine's own.
    eng::registerTypes<DataClass, AdManager, ContentFolderLoader, eng::StateMachineComponent>();
    registerStartupTypes();
}

// The indices are written out, so leaving 1 unused does not shift the others: the title stays 2
// and the match 3. Paths are relative to the data folder, so "scenes/start.json" is
// data/scenes/start.json.
void registerGameScenes(eng::SceneManager& scenes) {
    scenes.registerScene(0, kStartSceneName, eng::sceneFileBuilder("scenes/start.json"));
    scenes.registerScene(2, kTitleSceneName, eng::sceneFileBuilder("scenes/titleScene.json"));
    scenes.registerScene(3, kMatchSceneName, eng::sceneFileBuilder("scenes/matchScene.json"));
}

}  // namespace game
