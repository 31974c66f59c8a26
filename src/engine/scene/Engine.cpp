// The frame. Every tick(realDt) runs these steps, in this order, and nothing else:
//
//  1. Clocks.   frameCount goes up; real time advances by realDt, game time by
//               realDt * timeScale; the number of fixed steps is worked out (capped).
//  2. Input.    The input source is read: this frame's touches and the back key.
//  3. Starts.   onStart of every component that became enabled and active since the last
//               frame, and of those that such starts add in turn. Within one scene load every
//               onCreate and onEnable has run before the first of these.
//  4. Fixed steps, each: onFixedUpdate of the components, then the systems' physics step,
//               then their contact dispatch (onTriggerEnter / onCollisionEnter go out there).
//               None while timeScale is 0.
//  5. Update.   onUpdate of every started, enabled and active component, in the order they
//               joined. A component that joins during the walk is updated from the next frame.
//  6. Routines. Routines whose wait is over resume: next frame, game and real seconds,
//               conditions, operations; then any whose awaited routine has ended.
//  7. Animate.  The systems' animators and tweens.
//  8. Late update.
//  9. Render.   The systems' render step.
// 10. End of frame. Routines waiting for the end of the frame resume.
// 11. Destroys. Every Destroy that is due runs now: onDisable then onDestroy, children with
//               their parents, and the object is gone (its Refs read empty).
// 12. Scene loads. A LoadScene asked for during the frame happens here, as one step; an
//               asynchronous load moves on by one stage.
// 13. Notices.  App pause, focus and quit notices raised during the frame go out.
//
// A hook or routine that throws is logged with its object's name and the frame goes on.

#include "engine/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Dispatch.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

Engine::Engine() {
    if (current_) throw std::logic_error("an Engine exists already; there is one at a time");
    registerSceneTypes();
    current_ = this;
}

Engine::~Engine() {
    scenes_.cancelLoads();
    world_.clearAll();
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("no Engine is running");
    return *current_;
}

template <typename F>
void Engine::forSystems(F&& f) {
    // By index: a system may add or remove systems while it runs.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem* s = systems_[i];
        if (!s) continue;
        DispatchGuard guard;
        try {
            f(*s);
        } catch (...) {
            reportFailure(nullptr, "engine system", std::current_exception());
        }
    }
}

void Engine::tick(float realDt) {
    if (inFrame_) throw std::logic_error("Engine::tick: a frame is running already");
    const int fixedSteps = time_.beginFrame(realDt);
    inFrame_ = true;
    struct FrameEnd {
        bool& flag;
        ~FrameEnd() { flag = false; }
    } frameEnd{inFrame_};

    input_.beginFrame();
    world_.runStarts();
    for (int i = 0; i < fixedSteps; ++i) {
        time_.beginFixedStep();
        world_.runFixedUpdate();
        const float step = time_.fixedDeltaTime();
        forSystems([&](EngineSystem& s) { s.physicsStep(step); });
        forSystems([](EngineSystem& s) { s.dispatchContacts(); });
        time_.endFixedStep();
    }
    world_.runUpdate();
    routines_.runFrame();
    const float dt = time_.deltaTime();
    forSystems([&](EngineSystem& s) { s.animate(dt); });
    world_.runLateUpdate();
    forSystems([](EngineSystem& s) { s.render(); });
    routines_.runEndOfFrame();
    world_.runDestroyQueue();
    scenes_.endOfFrame();
    inFrame_ = false;

    std::vector<std::pair<Notice, bool>> raised;
    raised.swap(notices_);
    for (auto [notice, value] : raised)
        deliver(notice, value);
    std::erase(systems_, nullptr);
}

void Engine::addSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::removeSystem(EngineSystem& system) {
    // Left as a hole while a frame may be walking the list.
    std::replace(systems_.begin(), systems_.end(), &system, static_cast<EngineSystem*>(nullptr));
    if (!inFrame_) std::erase(systems_, nullptr);
}

void Engine::raiseAppPause(bool paused) {
    notify(Notice::Pause, paused);
}
void Engine::raiseAppFocus(bool focused) {
    notify(Notice::Focus, focused);
}
void Engine::raiseQuitRequest() {
    quitRequested_ = true;  // the app loop may stop before the notice goes out
    notify(Notice::Quit, true);
}

void Engine::notify(Notice notice, bool value) {
    if (inFrame_ || DispatchGuard::active())
        notices_.emplace_back(notice, value);
    else
        deliver(notice, value);
}

void Engine::deliver(Notice notice, bool value) {
    switch (notice) {
        case Notice::Pause:
            world_.sendAppPause(value);
            break;
        case Notice::Focus:
            world_.sendAppFocus(value);
            break;
        case Notice::Quit:
            quitRequested_ = true;
            world_.sendAppQuit();
            break;
    }
}

}  // namespace eng
