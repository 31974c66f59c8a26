#pragma once
// The engine: owns the clocks, the input, the routines, the living objects and the scenes, and
// runs one frame per tick(realDt), headless. There is one engine at a time; the game reaches it
// through Engine::current().

#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace eng {

class EngineSystem;

class Engine {
public:
    // Throws std::logic_error when another engine exists.
    Engine();
    // Destroys every object, running their onDisable and onDestroy.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is none.
    static Engine& current();
    static bool exists() { return current_ != nullptr; }

    // Runs one frame that took realDt real seconds (finite, >= 0).
    void tick(float realDt);
    bool inFrame() const { return inFrame_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }

    void addSystem(EngineSystem& system);
    void removeSystem(EngineSystem& system);

    // Notices from the platform. Raised between frames they reach the components at once;
    // raised during a frame (or from inside a hook), at the end of the frame.
    void raiseAppPause(bool paused);
    void raiseAppFocus(bool focused);
    // A request to quit: quitRequested() turns true at once (the app loop stops after this
    // frame) and onAppQuit goes out.
    void raiseQuitRequest();
    bool quitRequested() const { return quitRequested_; }

private:
    enum class Notice { Pause, Focus, Quit };
    void notify(Notice notice, bool value);
    void deliver(Notice notice, bool value);
    template <typename F>
    void forSystems(F&& f);

    static inline Engine* current_ = nullptr;

    Time time_;
    Input input_;
    RoutineScheduler routines_{time_};
    World world_{time_, routines_};
    SceneManager scenes_{*this};
    std::vector<EngineSystem*> systems_;
    std::vector<std::pair<Notice, bool>> notices_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
};

}  // namespace eng
