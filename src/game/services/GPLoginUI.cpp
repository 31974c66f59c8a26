/*
 * Drives a three-way login state from the games service's answer and from button taps. Each change
 * made here passes through Show, which stores the state before it notifies listeners, so a
 * listener that reads loginState sees the new value.
 */
#include "game/services/GPLoginUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/services/PlatformServices.h"
#include "game/services/SocialManager.h"

namespace game {

void GPLoginUI::Show(int entry) {
    loginState = entry;
    OnLoginStateChange.doAction(entry);
}

void GPLoginUI::CheckLogin() {
    Show(IsSignedIn() ? kSignedIn : kSignedOut);
}

void GPLoginUI::ButtonAct_Log() {
    if (loginState == kSigningIn) return;
    if (IsSignedIn()) {
        SocialManager::SignOut();
        Show(kSignedOut);
        return;
    }
    SocialManager::StoreSocialLogin(0);
    Show(kSigningIn);
    // The answer can come after this component is gone, so the lambda holds a Ref and skips Show
    // when it yields null.
    eng::Ref<GPLoginUI> self(this);
    SocialManager::SignToSocialAction([self](bool signedIn) {
        if (GPLoginUI* ui = self.get()) ui->Show(signedIn ? kSignedIn : kSignedOut);
    });
}

void GPLoginUI::onAppPause(bool paused) {
    if (!paused && isActiveAndEnabled()) StartCoroutine(CheckLoginLater());
}

eng::Routine GPLoginUI::CheckLoginLater() {
    co_await eng::WaitForSecondsRealtime(0.5f);
    CheckLogin();
}

void describe(eng::TypeBuilder<GPLoginUI>& t) {
    t.name("GPLoginUI");
    t.field("loginState", &GPLoginUI::loginState).notStored();
    t.method("ButtonAct_Log", &GPLoginUI::ButtonAct_Log);
    t.method("CheckLogin", &GPLoginUI::CheckLogin);
}

}  // namespace game
