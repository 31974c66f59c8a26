#pragma once
// The steps every offer shares: paying a price (or asking the player to get more coins),
// reporting to the shot-cycle machine, the toasts that confirm a reward half a second later,
// the video and the price shown.

#include <functional>
#include <string>

#include "engine/reflect/Object.h"
#include "game/core/MachineNames.h"

namespace game {

class DataClass;
class VelaCostControl;
struct VelaCost;

namespace offers {

inline constexpr float kToastDelay = 0.5f;  // real seconds before a reward's toast

// Takes the price from the live profile; otherwise opens the not-enough-credit message for it
// and answers false. No data singleton or profile: logged, false, nothing opened.
bool Pay(const VelaCost& cost);
// The event to the machine on the object "storyboard"; a missing machine is logged.
void SendStoryboard(const std::string& event);
// The named sound at the origin, through the one-shot gate.
void PlaySound(const std::string& name);
// The text of the key as a toast now; without a toaster nothing shows.
void Toast(const std::string& key, const std::string& sound = "");
void ToastText(const std::string& text, const std::string& sound);
// The text of the key, after kToastDelay, replacing any toast still waiting to be queued this
// way. Without a toaster nothing shows.
void ToastLater(const std::string& key, const std::string& sound = "");
// The same, only when no toast is on screen now.
void ToastLaterWhenIdle(const std::string& key, const std::string& sound);
// Shows a rewarded video; the answer reaches the offer only while it still exists.
template <typename Offer>
void ShowVideoFor(Offer& offer, void (Offer::*answered)(bool));
void ShowVideo(std::function<void(bool)> answer);
// Shows the price on the display when both are there.
void ShowPrice(const eng::Ref<VelaCostControl>& display, const VelaCost& cost);

template <typename Offer>
void ShowVideoFor(Offer& offer, void (Offer::*answered)(bool)) {
    eng::Ref<Offer> self(&offer);
    ShowVideo([self, answered](bool rewarded) {
        if (Offer* o = self.get()) (o->*answered)(rewarded);
    });
}

}  // namespace offers
}  // namespace game
