/*
 * Advances the clocks by the real delta it is given and works out how many fixed steps the frame
 * owes. beginFrame comes first; each step it grants is then bracketed by beginFixedStep and
 * endFixedStep, between which time() and deltaTime() answer with the fixed values.
 */
#include "engine/scene/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

namespace {
// Weight of the newest frame in smoothDeltaTime.
constexpr float kSmoothing = 0.2f;
}  // namespace

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument("timeScale must be a finite value >= 0, got " + std::to_string(scale));
    timeScale_ = scale;
}

void Time::setFixedDeltaTime(float step) {
    if (!std::isfinite(step) || step <= 0)
        throw std::invalid_argument("fixedDeltaTime must be a finite value > 0, got " + std::to_string(step));
    fixedDeltaTime_ = step;
}

void Time::setMaximumFixedStepsPerFrame(int steps) {
    if (steps < 1)
        throw std::invalid_argument("maximumFixedStepsPerFrame must be at least 1, got " +
                                    std::to_string(steps));
    maxFixedSteps_ = steps;
}

int Time::beginFrame(float realDt) {
    if (!std::isfinite(realDt) || realDt < 0)
        throw std::invalid_argument("a frame's real delta must be a finite value >= 0, got " +
                                    std::to_string(realDt));
    ++frameCount_;
    unscaledDeltaTime_ = realDt;
    realtime_ += realDt;
    deltaTime_ = realDt * timeScale_;
    time_ += deltaTime_;
    // The first frame seeds the average. Later, an average of 0.020 and a delta of 0.030 give
    // 0.022.
    smoothDeltaTime_ =
        frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;

    // Fixed time follows game time in whole steps; a tiny tolerance keeps a sum of equal
    // frame deltas from losing a step to rounding.
    fixedBacklog_ += deltaTime_;
    const double step = fixedDeltaTime_;
    // With a step of 0.02, a backlog of 0.05 gives two steps and carries 0.01 over.
    int steps = static_cast<int>(std::floor((fixedBacklog_ + 1e-9) / step));
    if (steps > maxFixedSteps_) {
        steps = maxFixedSteps_;
        // Whole steps beyond the cap are dropped and the fraction kept: a backlog of 0.51 owes 25
        // steps, runs 8 and keeps about 0.01.
        fixedBacklog_ = std::fmod(fixedBacklog_, step);
        return steps;
    }
    // The tolerance can grant a step slightly early, which would leave the backlog just below
    // zero.
    fixedBacklog_ = std::max(0.0, fixedBacklog_ - steps * step);
    return steps;
}

void Time::beginFixedStep() {
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
}

void Time::endFixedStep() {
    inFixedStep_ = false;
}

}  // namespace eng
