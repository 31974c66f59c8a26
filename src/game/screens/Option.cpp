/*
 * Lets the buttons change the shared SettingData and redraws the panel from it. Each setting's
 * button edits the value in memory and then calls UpdateUI, the one place that turns settings into
 * checks, label and gauge. Closing the panel saves them. Without a SettingData instance the
 * buttons change nothing.
 */
#include "game/screens/Option.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "game/content/Localization.h"
#include "game/profile/SettingData.h"
#include "game/services/PlatformServices.h"
#include "game/ui/UiParts.h"

namespace game {

const std::vector<std::string>& Option::LanguageCycle() {
    static const std::vector<std::string> cycle = {"english",    "korean",  "french",    "german",
                                                   "portuguese", "russian", "indonesia", "japanese",
                                                   "spanish",    "vietnamese"};
    return cycle;
}

std::string Option::NextLanguage(const std::string& current) {
    const auto& cycle = LanguageCycle();
    // The device's code for French ("france") stands where the cycle's "french" does.
    auto at = std::find_if(cycle.begin(), cycle.end(),
                           [&](const std::string& code) { return Localization::SameLanguage(code, current); });
    // The increment runs only when a match was found. It takes spanish on to vietnamese, while
    // vietnamese reaches the end and wraps to english, as does an unknown code.
    if (at == cycle.end() || ++at == cycle.end()) return cycle.front();
    return *at;
}

void Option::onEnable() {
    VelaAnimateClose::onEnable();
    UpdateUI();
}

void Option::onDisable() {
    VelaAnimateClose::onDisable();
    // The button methods do not save by themselves, so their changes are written here, when the
    // panel is disabled.
    if (SettingData* settings = SettingData::Instance()) settings->SaveSetting();
}

void Option::UpdateUI() {
    SettingData* settings = SettingData::Instance();
    if (!settings) return;
    ShowObject(musicCheck, settings->musicVolume > 0);
    ShowObject(effectCheck, settings->effectVolume > 0);
    // The language code is itself the text key, so the label is looked up like any other text.
    SetLabel(languageText, Localization::shared().get(settings->language));
    if (eng::UIImage* gauge = senitiveSlider.get()) gauge->fillAmount = std::clamp(settings->sensitive, 0.0f, 1.0f);
    LogResult(IsSignedIn());
}

void Option::ButtonAct_Music() {
    // The volume works as a switch: a level above 0, say 0.4, goes to 0, and the next press gives
    // 1 rather than 0.4 again.
    if (SettingData* settings = SettingData::Instance()) settings->musicVolume = settings->musicVolume > 0 ? 0.0f : 1.0f;
    UpdateUI();
}

void Option::ButtonAct_Effect() {
    if (SettingData* settings = SettingData::Instance())
        settings->effectVolume = settings->effectVolume > 0 ? 0.0f : 1.0f;
    UpdateUI();
}

void Option::ButtonAct_Language() {
    SettingData* settings = SettingData::Instance();
    if (!settings) return;
    settings->language = NextLanguage(settings->language);
    // Comes before UpdateUI so that the label is looked up in the new language.
    Localization::shared().setLanguage(settings->language);
    UpdateUI();
}

void Option::stepSensitive(float by) {
    SettingData* settings = SettingData::Instance();
    if (!settings) return;
    // Whole steps, so ten presses up from the bottom land exactly on the top.
    const float steps = std::round(settings->sensitive / kSensitiveStep) + by;
    // From 0.34, a step up rounds 3.4 to 3, adds 1 and stores 0.4. At 1.0, 11 steps would give
    // 1.1, which the clamp holds at 1.0; a step down from 0 stays at 0.
    settings->sensitive = std::clamp(steps * kSensitiveStep, 0.0f, 1.0f);
    UpdateUI();
}

void Option::ButtonAct_SensitiveDown() {
    stepSensitive(-1);
}

void Option::ButtonAct_SensitiveUp() {
    stepSensitive(1);
}

void Option::LogResult(bool loginFlag) {
    ShowObject(loginCheck, loginFlag);
    if (VelaTab* tab = loginState.get()) tab->TabSelect(loginFlag ? 0 : 1);
}

void describe(eng::TypeBuilder<Option>& t) {
    using P = Option;
    t.name("Option").base<VelaAnimateClose>();
    t.field("musicCheck", &P::musicCheck);
    t.field("effectCheck", &P::effectCheck);
    t.field("loginCheck", &P::loginCheck);
    t.field("languageText", &P::languageText);
    t.field("senitiveSlider", &P::senitiveSlider);
    t.field("loginState", &P::loginState);
    t.method("UpdateUI", &P::UpdateUI);
    t.method("ButtonAct_Music", &P::ButtonAct_Music);
    t.method("ButtonAct_Effect", &P::ButtonAct_Effect);
    t.method("ButtonAct_Language", &P::ButtonAct_Language);
    t.method("ButtonAct_SensitiveDown", &P::ButtonAct_SensitiveDown);
    t.method("ButtonAct_SensitiveUp", &P::ButtonAct_SensitiveUp);
    t.method("LogResult", &P::LogResult);
    t.method("ButtonAct_Log", &P::ButtonAct_Log);
}

}  // namespace game
