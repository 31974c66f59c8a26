#pragma once
// The platform services the game's requests go through. Whoever owns one installs it for as long
// as it lives: the app or a test its own, otherwise SocialManager and AdManager the local
// stand-ins of this machine. While none is installed, requests fail and say so.

#include "engine/fsm/HostSlot.h"
#include "engine/services/AdsService.h"
#include "engine/services/GamesService.h"
#include "engine/services/PlatformBridge.h"

namespace game {

using GamesServiceSlot = eng::HostSlot<eng::GamesService>;
using AdsServiceSlot = eng::HostSlot<eng::AdsService>;
// The device's system (SDK level, permissions, the app's settings page); the start-up falls
// back to the desktop's when none is installed.
using PlatformBridgeSlot = eng::HostSlot<eng::PlatformBridge>;

// Whether a games service is installed and its player signed in.
inline bool IsSignedIn() {
    eng::GamesService* service = GamesServiceSlot::current();
    return service && service->isSignedIn();
}

}  // namespace game
