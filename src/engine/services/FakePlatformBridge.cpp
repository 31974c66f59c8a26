/*
 * Plays a permission request in steps: busy_ holds from the request until close(), open_ from the
 * poll that shows the dialogue. Scripted and manual answers both end in close().
 */
#include "engine/services/FakePlatformBridge.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Engine.h"

namespace eng {

namespace {
void focus(bool focused) {
    if (Engine::exists()) Engine::current().raiseAppFocus(focused);
}
}  // namespace

int FakePlatformBridge::sdkLevel() const {
    if (sdkQueryFails) throw PlatformQueryError("the system did not say its SDK level");
    return android ? sdk : 0;
}

void FakePlatformBridge::requestPermission(const std::string& permission, std::function<void(bool)> done) {
    if (busy_) throw std::logic_error("FakePlatformBridge: a request is open already");
    busy_ = true;
    requests.push_back(permission);
    answers_.post([this, permission, done = std::move(done)]() mutable {
        open_ = true;
        asked_ = permission;
        done_ = std::move(done);
        focus(false);
        // playerGrants is read as the dialogue opens, so setting it later has no effect on this
        // request.
        if (playerGrants) answers_.post([this, grant = *playerGrants] { close(grant); }, dialogueFrames);
    });
}

void FakePlatformBridge::answerRequest(bool grant) {
    if (!open_) throw std::logic_error("FakePlatformBridge: no request dialogue is open");
    answers_.post([this, grant] { close(grant); });
}

void FakePlatformBridge::close(bool grant) {
    // A scripted and a manual answer may both be queued; one that arrives with no dialogue open is
    // dropped.
    if (!open_) return;
    open_ = false;
    busy_ = false;
    if (grant) granted.insert(asked_);
    focus(true);
    // done_ is emptied and busy_ cleared before the call, so the callback may make another
    // request.
    if (auto done = std::exchange(done_, {})) done(grant);
}

bool FakePlatformBridge::openAppSettings() {
    ++settingsOpened;
    return true;
}

}  // namespace eng
