/*
 * Chooses between the installed platform bridge and one shared desktop bridge, which is pumped
 * only if none was installed when the holder was made.
 */
#include "game/startup/StartupPlatform.h"

#include "engine/scene/Engine.h"
#include "engine/services/DesktopPlatformBridge.h"
#include "engine/services/ServicePump.h"
#include "game/services/PlatformServices.h"

namespace game {

namespace {
eng::DesktopPlatformBridge& desktop() {
    // Built on first use; CurrentPlatform and the pump must share this one object.
    static eng::DesktopPlatformBridge bridge;
    return bridge;
}
}  // namespace

eng::PlatformBridge& CurrentPlatform() {
    if (eng::PlatformBridge* installed = PlatformBridgeSlot::current()) return *installed;
    return desktop();
}

DesktopPlatformPump::DesktopPlatformPump() {
    if (PlatformBridgeSlot::current()) return;
    pump_ = std::make_unique<eng::ServicePump>(eng::Engine::current());
    pump_->add(desktop());
}

DesktopPlatformPump::~DesktopPlatformPump() = default;

}  // namespace game
