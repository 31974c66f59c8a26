#pragma once
// The options panel: music and sound effects on or off, the language (stepping through the
// game's languages), the aiming sensitivity and whether the player is signed in. The engine has
// no slider, so the sensitivity is a filled gauge with a step down and a step up. The settings
// are saved when the panel closes.

#include <string>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/VelaAnimateClose.h"
#include "game/ui/VelaTab.h"

namespace game {

class Option : public VelaAnimateClose {
public:
    // The order the language button steps through.
    static const std::vector<std::string>& LanguageCycle();
    // The language after `current`; English after the last and after one not in the cycle.
    static std::string NextLanguage(const std::string& current);
    static constexpr float kSensitiveStep = 0.1f;

    eng::Ref<eng::GameObject> musicCheck;
    eng::Ref<eng::GameObject> effectCheck;
    eng::Ref<eng::GameObject> loginCheck;  // shown while signed in
    eng::Ref<eng::Text> languageText;
    eng::Ref<eng::UIImage> senitiveSlider;  // filled to the sensitivity
    eng::Ref<VelaTab> loginState;           // 0 signed in, 1 not

    void UpdateUI();
    void ButtonAct_Music();
    void ButtonAct_Effect();
    void ButtonAct_Language();
    void ButtonAct_SensitiveDown();
    void ButtonAct_SensitiveUp();
    void LogResult(bool loginFlag);
    // Signing in and out is the sign-in panel's.
    void ButtonAct_Log() {}

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void stepSensitive(float by);
};

void describe(eng::TypeBuilder<Option>& t);

}  // namespace game
