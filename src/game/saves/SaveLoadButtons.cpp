/*
 * Handles the buttons that lead to a cloud save or load, and opens or closes the panels around
 * them by name through the scene object registry. The shortcut's handlers test the sign-in first
 * and raise the login dialog when it fails. The handlers on the save/load panel make no such test,
 * since ButtonActSaveLoad checks before it opens that panel. The describe functions bind fields
 * and handlers to name strings.
 */
#include "game/saves/SaveLoadButtons.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/saves/CloudDialogs.h"
#include "game/saves/SaveGameManager.h"
#include "game/services/PlatformServices.h"

namespace game {

namespace {
// Looked up on each press and never kept. With no registry a warning is logged and callers skip
// only the panel change, so a dialog or load still goes ahead.
SceneObjectProvider* registry() {
    SceneObjectProvider* provider = SceneObjectProvider::Instance();
    if (!provider) eng::log::warning("cloud save: no named-object registry for the save/load panel");
    return provider;
}
}  // namespace

void SaveLoadShortcut::ButtonActSaveLoad() {
    if (!IsSignedIn()) {
        ShowCloudLoginDialog(serviceIcon);
        return;
    }
    if (SceneObjectProvider* provider = registry()) {
        provider->StartupObject(saveLoadPanel);
        provider->QuitObject(optionPanel);
    }
}

void SaveLoadShortcut::ButtonAct_JustSave() {
    if (IsSignedIn())
        ShowCloudSaveDialog(serviceIcon);
    else
        ShowCloudLoginDialog(serviceIcon);
}

void SaveLoadShortcut::Action_Login(int selectNum) {
    AnswerCloudLogin(selectNum);
}

void SaveLoad::ButtonAct_Save() {
    ShowCloudSaveDialog(serviceIcon);
    if (SceneObjectProvider* provider = registry()) provider->QuitObject(saveLoadPanel);
}

// The panel closes even when there is no manager to load with; that failure appears only in the
// log.
void SaveLoad::ButtonAct_Load() {
    if (SaveGameManager* manager = SaveGameManager::Instance())
        manager->LoadGame();
    else
        eng::log::error("cloud save: there is no save manager to load with");
    if (SceneObjectProvider* provider = registry()) provider->QuitObject(saveLoadPanel);
}

void describe(eng::TypeBuilder<SaveLoadShortcut>& t) {
    t.name("SaveLoadShortcut");
    t.field("saveLoadPanel", &SaveLoadShortcut::saveLoadPanel);
    t.field("optionPanel", &SaveLoadShortcut::optionPanel);
    t.field("serviceIcon", &SaveLoadShortcut::serviceIcon);
    t.method("ButtonActSaveLoad", &SaveLoadShortcut::ButtonActSaveLoad);
    t.method("ButtonAct_JustSave", &SaveLoadShortcut::ButtonAct_JustSave);
    t.method("Action_Login", &SaveLoadShortcut::Action_Login);
}

void describe(eng::TypeBuilder<SaveLoad>& t) {
    t.name("SaveLoad");
    t.field("saveLoadPanel", &SaveLoad::saveLoadPanel);
    t.field("serviceIcon", &SaveLoad::serviceIcon);
    t.method("ButtonAct_Save", &SaveLoad::ButtonAct_Save);
    t.method("ButtonAct_Load", &SaveLoad::ButtonAct_Load);
}

}  // namespace game
