#pragma once
// The two questions of the cloud save, both from the dialogue template "dlg" under "UIAnchor":
// whether to save now, and, while the player is not signed in, whether to sign in.

#include <string>

namespace game {

class Dialogue;

// "cloudSave" / "cloudSaveSave", save or cancel; saving starts the save exchange.
Dialogue* ShowCloudSaveDialog(const std::string& serviceIcon);
// "cloudSave" / "loginDesc", sign in or cancel; signing in asks the games service, and what it
// answers is left to the sign-in's own greeting.
Dialogue* ShowCloudLoginDialog(const std::string& serviceIcon);
// The sign-in dialogue's answer.
void AnswerCloudLogin(int selectNum);

}  // namespace game
