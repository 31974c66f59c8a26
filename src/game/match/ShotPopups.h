#pragma once
// How a scored shot is shown: the bullseye or score pop-up (named objects of the scene) and the
// sound of a 10.

namespace game {

// A ring hit: the bullseye pop-up with the sound, else the score pop-up, with the sound from 10.
void PopRingResult(bool bullseye, int score);
// A hit on an animal or a scored target: the score pop-up, or the bullseye pop-up from 14.
void PopAnimalResult(int score);

}  // namespace game
