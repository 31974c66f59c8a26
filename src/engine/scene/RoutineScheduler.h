#pragma once
// Keeps every running routine and resumes each when what it waits for has come: the engine
// calls runFrame() after update and runEndOfFrame() after rendering. Each frame walks one flat
// list without allocating; stopped routines leave holes that are closed after the walk.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace eng {

class Component;
class RoutineScheduler;
class Time;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait : std::uint8_t {
        Running,
        NextFrame,
        GameTime,
        RealTime,
        EndOfFrame,
        Poll,
        Routine,
        Ready
    };

    Routine::Handle frame;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Wait wait = Wait::Running;
    std::uint64_t sinceFrame = 0;  // frame in which the wait began
    double until = 0;              // for the time waits
    bool (*poll)(void*) = nullptr;
    void* pollContext = nullptr;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one
    int slot = -1;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    // Stopping a routine that is running right now takes effect at its next wait.
    void stop(const RoutineHandle& handle, const Component& owner);
    void stopAll(Component& owner);

    void runFrame();
    void runEndOfFrame();

    std::size_t count() const { return all_.size() - holes_; }
    const Time& time() const { return time_; }
    // Wakes the routines waiting for s (it has ended).
    void wakeWaiters(RoutineState& s);

private:
    void resume(std::shared_ptr<RoutineState> keep);
    void stopState(RoutineState& s);
    void finish(RoutineState& s);
    template <typename Due>
    void walk(Due due);
    void runReady();
    void compact();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> all_;
    std::vector<std::weak_ptr<RoutineState>> ready_;
    std::vector<std::weak_ptr<RoutineState>> readyNow_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace eng
