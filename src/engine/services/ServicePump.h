#pragma once
// Polls the platform services once a frame from the engine's frame, after the routines, with
// the frame's real time (the game's time scale does not slow a video or a time-out). Added to
// the engine for its lifetime; the services must outlive it.

#include <functional>
#include <vector>

#include "engine/scene/EngineSystem.h"
#include "engine/services/AdsService.h"
#include "engine/services/GamesService.h"
#include "engine/services/PlatformBridge.h"

namespace eng {

class Engine;

class ServicePump : public EngineSystem {
public:
    explicit ServicePump(Engine& engine);
    ~ServicePump() override;
    ServicePump(const ServicePump&) = delete;
    ServicePump& operator=(const ServicePump&) = delete;

    void add(GamesService& service);
    void add(AdsService& service);
    void add(PlatformBridge& bridge);

    void animate(float dt) override;

private:
    Engine& engine_;
    std::vector<std::function<void(double)>> polls_;
};

}  // namespace eng
