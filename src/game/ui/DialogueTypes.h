#pragma once
// Registers the dialogues, the toast queue and its text message and the waiting cover with the
// type registry, with the UI object base they build on; again changes nothing.

namespace game {

void registerDialogueTypes();

}  // namespace game
