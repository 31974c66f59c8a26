#pragma once
// The free-coin offer of a screen: 250 coins for a watched video, then a ten-minute wait. The
// moment of the last claim is the protected setting lastRewardAdsCoinTime (an OLE date), so
// the wait holds across restarts; it is measured on the local clock each time the panel is
// enabled and whenever any panel announces a new claim ("lastRewardAdsTime"), and counted
// down on real time, the text refreshed every 0.2 s.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaCallback.h"

namespace eng {
class Text;
}

namespace game {

class SettingData;
class VelaTab;

class RewardAdsCoins : public eng::Component {
public:
    static constexpr const char* kClaimChange = "lastRewardAdsTime";
    static constexpr float kRefreshInterval = 0.2f;  // real seconds

    std::string sb;  // the countdown text, reused
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::Text> rewardNumText;
    double nextFreeBucksTime = 0;  // real time since start-up at which the offer opens
    eng::Ref<VelaTab> timerTab;   // 0: the countdown, 1: the offer
    bool isAcitved = false;
    double nextUpdateTime = 0;

    void ButtonAct_GetRewardAds();

    // Seconds still to wait after a claim at lastClaim (an OLE date; 0 for none), by the local
    // clock now: 0 once ten minutes have passed.
    static double RemainingSeconds(double lastClaim);
    // The stored claim as an OLE date; 0 when there is none or it cannot be read.
    static double StoredClaim();

protected:
    void onCreate() override { sb.reserve(25); }
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void SettingChanged(const std::string& name);
    void UpdateTimer();
    void showAvailable(bool available);
    void showCountdown(double now);
    static void Claim(bool rewarded);
    VelaCallback<std::string> settingChanged() { return {this, &RewardAdsCoins::SettingChanged}; }

    eng::Ref<SettingData> listening_;
};

void describe(eng::TypeBuilder<RewardAdsCoins>& t);

}  // namespace game
