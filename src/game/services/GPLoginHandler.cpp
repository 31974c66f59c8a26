/*
 * Carries one sign-in attempt from request to a single answer, then destroys its own object. Login
 * moves the stage from idle either to waiting, when the service is asked, or to reportDue, when
 * the result is already known. onUpdate delivers a due result or counts the time-out, OnAnswer
 * takes the service's reply, and both end in Report.
 */
#include "game/services/GPLoginHandler.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/services/PlatformServices.h"
#include "game/services/RequestObject.h"

namespace game {

GPLoginHandler& GPLoginHandler::NewGPLoginHandler(std::function<void(bool)> loginRecieve) {
    auto& handler = NewRequestObject<GPLoginHandler>(kObjectName, true);
    handler.loginRecieve = std::move(loginRecieve);
    return handler;
}

void GPLoginHandler::Login() {
    // A handler serves one attempt; further calls do nothing.
    if (stage_ != Stage::idle) return;
    eng::GamesService* service = GamesServiceSlot::current();
    if (!service || service->isSignedIn()) {
        if (!service) eng::log::warning("GPLoginHandler: there is no games service to sign in to");
        // True if already signed in, false without a service. The report waits for onUpdate, so
        // the receiver is not called from inside Login.
        due_ = service != nullptr;
        stage_ = Stage::reportDue;
        return;
    }
    elapsed = 0;
    // Set before signIn, because OnAnswer ignores replies in any other stage, including one given
    // within the call.
    stage_ = Stage::waiting;
    eng::Ref<GPLoginHandler> self(this);
    service->signIn([self](bool success) {
        if (GPLoginHandler* h = self.get()) h->OnAnswer(success);
    });
}

void GPLoginHandler::onUpdate() {
    if (stage_ == Stage::reportDue) {
        Report(due_);
        return;
    }
    if (stage_ != Stage::waiting) return;
    if (elapsed > ttlTimeOut) {
        eng::log::warning("GPLoginHandler: no answer to the sign-in within " +
                          eng::format::number(ttlTimeOut, "0.###") + " s; counted as failed");
        Report(false);
        return;
    }
    // Unscaled time keeps the time-out running even when game time is slowed or stopped.
    elapsed += eng::Engine::current().time().unscaledDeltaTime();
}

void GPLoginHandler::OnAnswer(bool success) {
    // After a time-out the attempt has reported already; the late answer says nothing.
    if (stage_ != Stage::waiting) return;
    if (success)
        if (eng::GamesService* service = GamesServiceSlot::current())
            service->setPopupPosition(eng::PopupPosition::centredHorizontally);
    Report(success);
}

void GPLoginHandler::Report(bool success) {
    if (stage_ == Stage::reported) return;
    // Set before the receiver runs, so a second Report returns at the check above.
    stage_ = Stage::reported;
    // The receiver is moved into a local first, so calling it does not depend on the object
    // destroyed on the next line.
    std::function<void(bool)> receiver = std::exchange(loginRecieve, {});
    eng::Destroy(gameObject());
    ReportTo("GPLoginHandler", receiver, success);
}

void describe(eng::TypeBuilder<GPLoginHandler>& t) {
    t.name("GPLoginHandler");
    t.field("ttlTimeOut", &GPLoginHandler::ttlTimeOut);
    t.method("Login", &GPLoginHandler::Login);
}

}  // namespace game
