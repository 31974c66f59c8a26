/*
 * Gives free coins for a watched video, then makes the player wait before the next one. The last
 * claim is kept in the settings as a date in text form; UpdateTimer turns it into a deadline on
 * the engine's running time, and onUpdate counts down to that. Claim pays, stores the new moment
 * and announces it through OnSettingChange, which brings each listening component back to
 * UpdateTimer. Claim works without an instance, so the component may be gone when the video ends.
 */
#include "game/offers/RewardAdsCoins.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "engine/scene/Engine.h"
#include "game/core/VelaConst.h"
#include "game/core/VelaUtility.h"
#include "game/match/DataClass.h"
#include "game/offers/OfferSteps.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/services/AdManager.h"
#include "game/ui/Dialogue.h"
#include "game/ui/VelaTab.h"

namespace game {

namespace {

// Time since startup, not the wall clock: changing the device's clock does not move a deadline
// already computed.
double realNow() { return eng::Engine::current().time().realtimeSinceStartup(); }

// Clock sums land a hair short of whole seconds; the countdown must not show one second less.
constexpr double kSecondTolerance = 1e-3;

std::string loc(const std::string& key) { return Localization::shared().get(key); }

// Shortest text that reads back as the same double.
std::string oleText(double date) {
    // The shortest form of a double needs at most 24 characters, so 32 suffice. to_chars writes no
    // terminator, hence the string is built from the range. A failure would give empty text, which
    // StoredClaim reads as no claim.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, date);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// Zero stands for no claim, which makes the coins available at once.
double RewardAdsCoins::StoredClaim() {
    SettingData* settings = SettingData::Instance();
    if (!settings || settings->lastRewardAdsCoinTime.empty()) return 0;
    const std::string& text = settings->lastRewardAdsCoinTime;
    double date = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), date);
    // The whole text must be consumed: "45000.5x" parses as 45000.5 but leaves the x, and is
    // refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        eng::log::warning("RewardAdsCoins: the stored claim '" + text + "' is not a date; taken as none");
        return 0;
    }
    return date;
}

// With an interval of 10 minutes, a claim 4 minutes ago leaves (10 - 4) * 60 = 360 seconds; one 12
// minutes ago gives -120, raised to 0. If the clock now reads 5 minutes before the claim, the wait
// is 900 seconds.
double RewardAdsCoins::RemainingSeconds(double lastClaim) {
    if (lastClaim == 0) return 0;
    double minutesSince = 0;
    try {
        minutesSince = (eng::DateTime::Now() - eng::DateTime::FromOADate(lastClaim)).TotalMinutes();
    } catch (const std::out_of_range&) {
        eng::log::warning("RewardAdsCoins: the stored claim is outside the calendar; taken as none");
        return 0;
    }
    // A clock turned back after the claim lengthens the wait by as much.
    return std::max(0.0, (VelaConst::freeAdCoinIntervalMin - minutesSince) * 60);
}

void RewardAdsCoins::onEnable() {
    if (!DataClass::Instance()) return;
    if (eng::Text* label = rewardNumText.get())
        label->text = eng::format::composite("+{0}", {std::int64_t{VelaConst::freeAdCoinNum}});
    // Due immediately, so the first onUpdate refreshes without waiting for an interval.
    nextUpdateTime = realNow();
    if (SettingData* settings = SettingData::Instance()) {
        settings->OnSettingChange.OnAction(settingChanged());
        // Remembers which object was subscribed to, so onDisable unsubscribes from that one even
        // if the singleton has changed. It stays empty when onEnable stops early, and onDisable
        // then has nothing to undo.
        listening_ = settings;
    }
    UpdateTimer();
}

void RewardAdsCoins::onDisable() {
    SettingData* settings = listening_.get();
    listening_.reset();
    if (settings) settings->OnSettingChange.removeOnAction(settingChanged());
}

void RewardAdsCoins::SettingChanged(const std::string& name) {
    // Other settings changes leave the countdown alone.
    if (name == kClaimChange) UpdateTimer();
}

void RewardAdsCoins::UpdateTimer() {
    const double now = realNow();
    const double remaining = RemainingSeconds(StoredClaim());
    // The wall clock is read here and not in onUpdate: 360 seconds remaining at running time 50
    // puts the deadline at 410.
    nextFreeBucksTime = now + remaining;
    showAvailable(remaining <= 0);
    if (!isAcitved) showCountdown(now);
}

void RewardAdsCoins::showAvailable(bool available) {
    isAcitved = available;
    // Tab 1 is the claimable view, tab 0 the countdown.
    if (VelaTab* tab = timerTab.get()) tab->TabSelect(available ? 1 : 0);
}

// With 0.4 seconds left the value passed on is 1.401.
void RewardAdsCoins::showCountdown(double now) {
    // One second more, so the last second shows as 1 rather than 0.
    VelaUtility::GetTimeStringSB(sb, nextFreeBucksTime - now + 1 + kSecondTolerance, 0);
    if (eng::Text* label = timerText.get()) label->text = sb;
}

void RewardAdsCoins::onUpdate() {
    if (!DataClass::Instance()) return;
    const double now = realNow();
    if (now < nextUpdateTime) return;
    // Limits the text and tab work to once per kRefreshInterval instead of once per frame.
    nextUpdateTime = now + kRefreshInterval;
    if (!isAcitved) {
        // The flag flips before the text is written, so the button accepts a press from this
        // refresh on.
        if (now >= nextFreeBucksTime) showAvailable(true);
        showCountdown(now);
    } else if (nextFreeBucksTime > now) {
        showAvailable(false);
    }
}

void RewardAdsCoins::ButtonAct_GetRewardAds() {
    if (!isAcitved) return;
    const std::string message = eng::format::composite(
        "{0}\n{1}+{2}", {loc("getRewardAd"), loc("freeCoin"), std::int64_t{VelaConst::freeAdCoinNum}});
    Dialogue::Pop(loc("viewAd"), "goldBig", message, loc("yes"), loc("cancel"), [](int answer) {
        // Answer 0 is the first button, "yes"; other answers start no video.
        if (answer == 0) ADSController::ShowVideo(&RewardAdsCoins::Claim);
    });
}

void RewardAdsCoins::Claim(bool rewarded) {
    if (!rewarded) {
        offers::ToastLaterWhenIdle("failWatchAd", "pop");
        return;
    }
    offers::ToastText(eng::format::composite("{0}+{1}", {loc("freeCoin"), std::int64_t{VelaConst::freeAdCoinNum}}), "");
    // Without a profile no coins are added, but the claim below is still recorded.
    if (DataClass* data = DataClass::Instance(); data && data->userData()) {
        data->userData()->AddCost(VelaCost(VelaCostType::gold, VelaConst::freeAdCoinNum));
        // Kept at once: the claim's moment is stored below, so coins lost with an unsaved
        // profile could not be claimed again for ten minutes.
        data->SaveUserData();
    }
    SettingData* settings = SettingData::Instance();
    if (!settings) {
        eng::log::error("RewardAdsCoins: no settings to keep the claim in");
        return;
    }
    settings->lastRewardAdsCoinTime = oleText(eng::DateTime::Now().ToOADate());
    settings->SaveSetting();
    // Announced last, because the listeners read the stored claim again and would otherwise find
    // the old one and stay claimable.
    settings->OnSettingChange.doAction(kClaimChange);
}

void describe(eng::TypeBuilder<RewardAdsCoins>& t) {
    using R = RewardAdsCoins;
    t.name("RewardAdsCoins");
    t.field("timerText", &R::timerText);
    t.field("rewardNumText", &R::rewardNumText);
    t.field("timerTab", &R::timerTab);
    // These follow from the stored claim and the current time, and a running-time value means
    // nothing after a restart, so none is stored.
    t.field("nextFreeBucksTime", &R::nextFreeBucksTime).notStored();
    t.field("isAcitved", &R::isAcitved).notStored();
    t.field("nextUpdateTime", &R::nextUpdateTime).notStored();
    t.method("ButtonAct_GetRewardAds", &R::ButtonAct_GetRewardAds);
}

}  // namespace game
