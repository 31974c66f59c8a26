#pragma once
// The interface's small timer, added to an object at run time: a wait that calls back once its
// time has passed, or a count that reports the numbers from a start to an end value in a given
// number of steps spread over a duration (coins counting up, say).
//
// At most one step is taken per frame and the time left over beyond an interval is dropped, so
// a count never ends before its duration and may take longer at low frame rates. Game-time
// timers follow the engine's smoothed frame time; real-time ones the real time passed since
// the previous frame (time spent disabled does not count). A timer whose object is disabled
// goes away without its finish callback, unless dontDestroyAnim is set.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

enum class VelaAnimState { wait = 0, play = 1 };
enum class VelaAnimType { counting = 0, countingFloat = 1, wait = 2 };

class VelaAnimation : public eng::Component {
public:
    using FinishHandler = std::function<void()>;
    using IntHandler = std::function<void(std::int64_t)>;
    using FloatHandler = std::function<void(float)>;

    bool dontDestroyAnim = false;
    VelaAnimState animState = VelaAnimState::wait;
    VelaAnimType animType = VelaAnimType::wait;
    std::int64_t fromInt = 0;
    std::int64_t toInt = 0;
    std::int64_t stepInt = 1;
    std::int64_t curStep = 1;
    float fromFloat = 0;
    float toFloat = 0;
    float totalDuration = 0;
    float intervalDuration = 0;
    float curTime = 0;
    std::string formatString;  // for the counters that use the timer; not read here
    FinishHandler OnAnimFinish;
    IntHandler OnIntervalInt;
    FloatHandler OnIntervalFloat;
    bool isRealTimeAnim = false;
    float speed = 1;
    float realDeltaTime = 0;
    double oldRealTime = 0;

    // Each returns the timer, which stays readable until the end of the frame even when it has
    // finished already. A step below 1 or a negative or non-finite duration is a
    // std::invalid_argument, and nothing is added.
    static VelaAnimation& AddWaitAnim(eng::GameObject& obj, float duration, FinishHandler finishHandler,
                                      bool isRealTimeAnim = false, bool disableDestroy = false);
    // With overwrite, a timer already on the object is reused (its callbacks replaced).
    static VelaAnimation& AddCountAnim(eng::GameObject& obj, std::int64_t startNum, std::int64_t endNum,
                                       std::int64_t step, float duration, bool overwrite,
                                       IntHandler intervalHandler, FinishHandler finishHandler,
                                       bool isRealTimeAnim, bool disableDestroy);
    // A new timer that survives its object being disabled.
    static VelaAnimation& AddCountAnim(eng::GameObject& obj, std::int64_t startNum, std::int64_t endNum,
                                       std::int64_t step, float duration, IntHandler intervalHandler,
                                       FinishHandler finishHandler, bool isRealTimeAnim = false);
    // Float counts tick in game time.
    static VelaAnimation& AddCountFloatAnim(eng::GameObject& obj, float startNum, float endNum,
                                            std::int64_t step, float duration, bool overwrite,
                                            FloatHandler intervalHandler, FinishHandler finishHandler,
                                            bool disableDestroy);
    static VelaAnimation& AddCountFloatAnim(eng::GameObject& obj, float startNum, float endNum,
                                            std::int64_t step, float duration, FloatHandler intervalHandler,
                                            FinishHandler finishHandler, bool disableDestroy);
    // Removes every timer on the object without their finish callbacks.
    static void Stop(eng::GameObject& obj);

    // A count from a value to itself reports it once and finishes here.
    void Play();
    // Ends the timer: its finish callback runs (once), then it is destroyed.
    void Stop();
    // A count starts over from its first step.
    void Reset();
    // Stopped or removed: it will not tick or call back again.
    bool ended() const { return ended_; }

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    static VelaAnimation& timerFor(eng::GameObject& obj, bool overwrite);
    static void checkCount(std::int64_t step, float duration);
    // Goes away without calling back.
    void discard();
    void step();

    bool ended_ = false;
};

void describe(eng::TypeBuilder<VelaAnimation>& t);

}  // namespace game
