#pragma once
// The platform bridge the start-up asks: the installed one (the app's, a test's), else this
// desktop's, polled once a frame while a holder keeps it.

#include <memory>

#include "engine/services/PlatformBridge.h"

namespace eng {
class ServicePump;
}

namespace game {

eng::PlatformBridge& CurrentPlatform();

// Keeps the desktop's bridge polled for as long as it lives, when none is installed.
class DesktopPlatformPump {
public:
    DesktopPlatformPump();
    ~DesktopPlatformPump();
    DesktopPlatformPump(const DesktopPlatformPump&) = delete;
    DesktopPlatformPump& operator=(const DesktopPlatformPump&) = delete;

private:
    std::unique_ptr<eng::ServicePump> pump_;
};

}  // namespace game
