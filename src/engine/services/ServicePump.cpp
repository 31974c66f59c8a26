/*
 * Joins the engine's systems on construction, leaves them on destruction, and passes each frame's
 * unscaled time to the added services in the order they were added.
 */
#include "engine/services/ServicePump.h"

#include "engine/scene/Engine.h"

namespace eng {

ServicePump::ServicePump(Engine& engine) : engine_(engine) {
    engine_.addSystem(*this);
}

ServicePump::~ServicePump() {
    engine_.removeSystem(*this);
}

void ServicePump::add(GamesService& service) {
    // Wrapping the call in a lambda lets three service types share one list.
    polls_.push_back([&service](double realDelta) { service.poll(realDelta); });
}

void ServicePump::add(AdsService& service) {
    polls_.push_back([&service](double realDelta) { service.poll(realDelta); });
}

void ServicePump::add(PlatformBridge& bridge) {
    polls_.push_back([&bridge](double realDelta) { bridge.poll(realDelta); });
}

void ServicePump::animate(float) {
    double realDelta = engine_.time().unscaledDeltaTime();
    for (auto& poll : polls_)
        poll(realDelta);
}

}  // namespace eng
