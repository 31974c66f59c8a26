#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>

namespace eng {

void runMainLoop(const std::function<bool(float)>& frame, const MainLoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto period = options.targetFrameRate > 0
                            ? std::chrono::nanoseconds(1'000'000'000LL / options.targetFrameRate)
                            : Clock::duration(0);
    auto last = Clock::now();
    auto next = last;
    float dt = 0;
    while (frame(dt)) {
        if (period.count() > 0) {
            next += period;
            const auto now = Clock::now();
            // After a long stall the schedule starts again from now instead of racing to catch up.
            if (next < now)
                next = now;
            else
                std::this_thread::sleep_until(next);
        }
        const auto now = Clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        last = now;
    }
}

}  // namespace eng
