#pragma once
// A label that shows a clock running from startTime to finalTime in game time (down when
// startTime is the larger), with pauses left out. On reaching finalTime it stops there exactly,
// however far the frame overshot, and raises onTimeEnd once.

#include <string>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"
#include "game/core/VelaAction.h"

namespace eng {
class Text;
}

namespace game {

class VelaTimerNumberAnim : public eng::Component {
public:
    float startTime = 0;
    float finalTime = 0;
    // Game-time bookkeeping, in seconds since start-up.
    double start = 0;
    double pauseStart = 0;
    double stop = 0;
    double pauseDuration = 0;
    bool timerRun = false;
    bool pause = false;
    eng::Ref<eng::Text> timeText;  // the label on this object unless set
    std::string formatString;      // a number pattern ("0.0"); empty: whole numbers
    bool floatToFloor = false;     // whole numbers towards startTime
    bool startWithEnable = false;
    VelaAction<> onTimeEnd;

    bool countingDown() const { return startTime > finalTime; }
    // Stopped since the last reset.
    bool stopped() const { return stopped_; }
    // The clock's value now (startTime until it runs).
    double Value() const;

    // Not running, not paused, nothing stopped or paused so far; shows startTime.
    void initTimer();
    // When not running: a new run from now (a stopped timer starts over).
    void startTimer();
    void pauseTimer();
    void resumeTimer();
    // When running: stops it now, closing a pause first.
    void stopTimer();
    // Shows the value, ending the run when it has reached finalTime.
    void UpdateLabel();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    static double now();
    void reset();
    void show(double value);

    bool stopped_ = false;
    bool formatLogged_ = false;
};

void describe(eng::TypeBuilder<VelaTimerNumberAnim>& t);

}  // namespace game
