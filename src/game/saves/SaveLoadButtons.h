#pragma once
// The buttons that start a cloud save or load: SaveLoadShortcut on the options screen (the
// save/load panel, or straight to the save question) and SaveLoad on that panel. Both need the
// player signed in to the games service; otherwise they ask to sign in first.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class SaveLoadShortcut : public eng::Component {
public:
    std::string saveLoadPanel = "saveLoad";
    std::string optionPanel = "option";
    std::string serviceIcon;  // the games service's sprite on the questions; none when empty

    // Signed in: opens the save/load panel and closes the options; otherwise the sign-in question.
    void ButtonActSaveLoad();
    // Signed in: the save question; otherwise the sign-in question.
    void ButtonAct_JustSave();
    // 0 signs in when still signed out.
    void Action_Login(int selectNum);

protected:
    void onEnable() override { StopAllCoroutines(); }
};

class SaveLoad : public eng::Component {
public:
    std::string saveLoadPanel = "saveLoad";
    std::string serviceIcon;

    // The save question, and the panel closes.
    void ButtonAct_Save();
    // The load exchange, and the panel closes.
    void ButtonAct_Load();
};

void describe(eng::TypeBuilder<SaveLoadShortcut>& t);
void describe(eng::TypeBuilder<SaveLoad>& t);

}  // namespace game
