#pragma once
// Small pieces the selection screens share: the live match state and records, gauges,
// pictures, and events for the controller machine (numbers: CountText of ScreenParts.h).

#include <string>

#include "engine/reflect/Object.h"

namespace eng {
class GameObject;
class UIImage;
}  // namespace eng

namespace game {

class GameData;
struct GameRecordData;
struct AppData;

namespace screens {

// Round levels run from 0 to this top level.
inline constexpr int kTopLevel = 9;

// The data singleton's match state, the live profile's records and the tuning record; null
// when the singleton (or its profile) is missing.
GameData* liveGame();
GameRecordData* liveRecords();
const AppData* liveTuning();
// A level gauge filled to level / 9.
void showLevel(const eng::Ref<eng::UIImage>& gauge, int level);
// A sprite of the sprite provider, else a texture, on the image; empty hides nothing and
// clears the picture.
void showPicture(const eng::Ref<eng::UIImage>& image, const std::string& sprite);
// The event to the controller machine; logged when there is none.
void sendToController(const std::string& event, const std::string& who);
// A round button answers taps only while its round is unlocked.
void setPressable(eng::GameObject& button, bool on);

}  // namespace screens
}  // namespace game
