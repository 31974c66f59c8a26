/*
 * Starts the load on entry and polls the operation there and on each update until it is done.
 * Success finishes the action and then sends event_; failure goes through failed(), which leaves
 * the action unfinished.
 */
#include "engine/fsm/LoadScene.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"

namespace eng {

void LoadScene::load(ActionReader& in) {
    scene_ = in.param("scene", VarType::String);
    event_ = in.optionalEvent("event");
    failEvent_ = in.optionalEvent("failEvent");
}

void LoadScene::onEnter() {
    loading_.reset();
    const std::string& scene = scene_.value(variables()).asString();
    if (!Engine::exists()) return failed("no engine to load \"" + scene + "\"");
    try {
        loading_ = Engine::current().scenes().LoadSceneAsync(scene);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    poll();
}

void LoadScene::onUpdate(float, float) {
    poll();
}

void LoadScene::poll() {
    if (!loading_ || !loading_->isDone()) return;
    // Emptying loading_ makes later polls return at once. A failed action is still updated, since
    // it never finished, and would otherwise log and send failEvent_ again every frame.
    auto done = std::move(loading_);
    if (done->failed()) return failed(done->error());
    finish();
    if (event_ >= 0) sendEvent(event_);
}

void LoadScene::failed(const std::string& why) {
    log::error("machine " + machine().name() + ": loading scene \"" + scene_.value(variables()).asString() +
               "\" failed: " + why);
    if (failEvent_ >= 0) sendEvent(failEvent_);
}

void describe(TypeBuilder<LoadScene>& t) {
    t.name("LoadScene").base<FsmAction>();
}

}  // namespace eng
