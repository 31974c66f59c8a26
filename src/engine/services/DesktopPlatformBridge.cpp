/*
 * Queues a yes for each permission request, so the callback runs from poll(); opening settings
 * only logs and returns false.
 */
#include "engine/services/DesktopPlatformBridge.h"

#include <utility>

#include "engine/base/Log.h"

namespace eng {

void DesktopPlatformBridge::requestPermission(const std::string&, std::function<void(bool)> done) {
    answers_.reply(std::move(done), true);
}

bool DesktopPlatformBridge::openAppSettings() {
    log::info("the desktop has no settings page for the app; nothing opened");
    return false;
}

}  // namespace eng
