#pragma once
// Routines: coroutines that a component starts and the engine resumes frame by frame.
//
//   Routine Door::open() {
//       co_await WaitForSeconds(0.5f);        // game seconds (timeScale applies)
//       co_await NextFrame{};                 // the next frame
//       co_await WaitUntil([&] { return ready; });
//       co_await scenes.LoadSceneAsync("Field");  // anything with isDone()
//       co_await fade();                      // another routine, started here, to its end
//   }
//
// Waits on game or real time, on a predicate and on operations resume in the routines phase
// of a frame (after update); WaitForEndOfFrame resumes at the end of the same frame; a wait
// for another routine resumes as soon as that routine ends or is stopped.

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/scene/Coroutine.h"

namespace eng {

class Routine;
class RoutineHandle;
struct RoutineState;

namespace routine_detail {
template <typename A>
concept Operation = requires(A& a) {
    { a->isDone() } -> std::convertible_to<bool>;
}
|| requires(A& a) {
    { a.isDone() } -> std::convertible_to<bool>;
};
}  // namespace routine_detail

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // A routine body runs only once it is started on a component.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // The engine sees the end and frees the frame itself.
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <typename A>
        decltype(auto) await_transform(A&& a);
    };

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started frees its frame here.
    ~Routine();

    // Hands the frame over to the engine.
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

namespace routine_detail {
bool waitRoutine(Routine::promise_type& p, const RoutineHandle& other);
}

// A weak handle on a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Started and neither finished nor stopped.
    bool running() const;
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

private:
    friend class RoutineScheduler;
    friend bool routine_detail::waitRoutine(Routine::promise_type&, const RoutineHandle&);
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::weak_ptr<RoutineState> state_;
};

// Engine side of the awaitables; each records what the suspended routine waits for.
namespace routine_detail {
void waitNextFrame(Routine::promise_type& p);
void waitSeconds(Routine::promise_type& p, double seconds, bool realTime);
void waitEndOfFrame(Routine::promise_type& p);
void waitPoll(Routine::promise_type& p, bool (*poll)(void*), void* context);
// False when the routine has ended already (then there is nothing to wait for).
bool waitRoutine(Routine::promise_type& p, const RoutineHandle& other);
// Starts a routine on the component that owns p's routine.
RoutineHandle startSibling(Routine::promise_type& p, Routine r);
double checkedSeconds(float seconds, const char* what);
}  // namespace routine_detail

// yield null: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::waitNextFrame(h.promise()); }
    void await_resume() const noexcept {}
};

namespace routine_detail {
template <bool RealTime>
class SecondsWait {
public:
    explicit SecondsWait(float seconds)
        : seconds_(checkedSeconds(seconds, RealTime ? "WaitForSecondsRealtime" : "WaitForSeconds")) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { waitSeconds(h.promise(), seconds_, RealTime); }
    void await_resume() const noexcept {}

private:
    double seconds_;
};
}  // namespace routine_detail

// Game seconds: timeScale speeds the wait up, 0 holds it. Never resumes in the same frame.
using WaitForSeconds = routine_detail::SecondsWait<false>;
// Real seconds, whatever timeScale says.
using WaitForSecondsRealtime = routine_detail::SecondsWait<true>;

// After late update and rendering of this frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::waitEndOfFrame(h.promise()); }
    void await_resume() const noexcept {}
};

// Until the predicate is true: asked at once, then once a frame in the routines phase.
template <typename F, bool Want = true>
class WaitUntil {
public:
    explicit WaitUntil(F pred) : pred_(std::move(pred)) {}
    bool await_ready() { return static_cast<bool>(pred_()) == Want; }
    void await_suspend(Routine::Handle h) { routine_detail::waitPoll(h.promise(), &poll, this); }
    void await_resume() const noexcept {}

private:
    static bool poll(void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->pred_()) == Want; }
    F pred_;
};

// While the predicate is true.
template <typename F>
class WaitWhile : public WaitUntil<F, false> {
public:
    explicit WaitWhile(F pred) : WaitUntil<F, false>(std::move(pred)) {}
};

// Until an operation (a pointer to or an object with isDone()) is done; a null pointer is done.
template <typename Op>
class WaitForOperation {
public:
    explicit WaitForOperation(Op op) : op_(std::forward<Op>(op)) {}
    bool await_ready() { return done(); }
    void await_suspend(Routine::Handle h) { routine_detail::waitPoll(h.promise(), &poll, this); }
    void await_resume() const noexcept {}

private:
    bool done() {
        if constexpr (requires { op_->isDone(); })
            return !op_ || static_cast<bool>(op_->isDone());
        else
            return static_cast<bool>(op_.isDone());
    }
    static bool poll(void* self) { return static_cast<WaitForOperation*>(self)->done(); }
    Op op_;
};

// Until a started routine ends.
struct RoutineAwaiter {
    RoutineHandle other;
    bool await_ready() const { return !other.running(); }
    bool await_suspend(Routine::Handle h) const { return routine_detail::waitRoutine(h.promise(), other); }
    void await_resume() const noexcept {}
};

template <typename A>
decltype(auto) Routine::promise_type::await_transform(A&& a) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, Routine>) {
        return RoutineAwaiter{routine_detail::startSibling(*this, std::move(a))};
    } else if constexpr (std::is_same_v<Plain, RoutineHandle>) {
        return RoutineAwaiter{a};
    } else if constexpr (routine_detail::Operation<Plain>) {
        // An lvalue is watched where it lives; a temporary is kept in the awaiter.
        using Held = std::conditional_t<std::is_lvalue_reference_v<A>, A, Plain>;
        return WaitForOperation<Held>(std::forward<A>(a));
    } else {
        return std::forward<A>(a);
    }
}

}  // namespace eng
