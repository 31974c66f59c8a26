#pragma once
// The engine's clocks. Game time runs at timeScale (0 freezes it and the fixed steps); real
// time does not. Nothing here reads a system clock: the engine's tick hands in the real delta,
// so a test drives every clock exactly.

#include <cstdint>

namespace eng {

class Time {
public:
    // Seconds of game time since start-up (the fixed-step time inside a fixed step).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Game seconds since start-up as of this frame, also inside a fixed step.
    double frameTime() const { return time_; }
    // Game seconds of this frame (the fixed step inside a fixed step).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // deltaTime averaged over recent frames, for display and feel rather than integration.
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return realtime_; }
    double realtimeSinceStartup() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    // Frames begun so far; 1 during the first frame.
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    // Any finite value >= 0; throws std::invalid_argument otherwise.
    void setTimeScale(float scale);

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Any finite value > 0; takes effect from the next fixed step.
    void setFixedDeltaTime(float step);

    // The most fixed steps one frame runs. A slow frame leaves the backlog beyond this cap
    // behind instead of running ever more steps (the spiral of death).
    int maximumFixedStepsPerFrame() const { return maxFixedSteps_; }
    void setMaximumFixedStepsPerFrame(int steps);

    // Engine side: begin a frame of realDt seconds and say how many fixed steps it runs.
    int beginFrame(float realDt);
    void beginFixedStep();
    void endFixedStep();

private:
    double time_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    double fixedBacklog_ = 0;
    float deltaTime_ = 0;
    float smoothDeltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    int maxFixedSteps_ = 8;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace eng
