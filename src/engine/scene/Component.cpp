/*
 * Implements the members of Component that need the full GameObject and World types, mostly by
 * forwarding: messages and the transform go to the object, enabling and routines to its world.
 * They use gameObject_, which is still null in a component's constructor. A table from class to
 * hook bits, filled at registration, sits beside them.
 */
#include "engine/scene/Component.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace eng {

Component::~Component() = default;

namespace {
std::unordered_map<std::type_index, std::uint8_t>& hookTable() {
    // Local to the function, so it is constructed on first use, even by a registration during
    // static initialisation.
    static std::unordered_map<std::type_index, std::uint8_t> table;
    return table;
}
}  // namespace

void Component::rememberHooks(std::type_index type, std::uint8_t hooks) {
    hookTable()[type] = hooks;
}

std::uint8_t Component::registeredHooks(std::type_index type) {
    auto it = hookTable().find(type);
    // An unregistered class gets 1 + 2 + 4 = 7: calling an empty hook does no harm, skipping an
    // overridden one would.
    return it == hookTable().end() ? std::uint8_t{kAllHooks} : it->second;
}

MessageResult Component::SendMessage(std::string_view name, const std::optional<Value>& arg,
                                     SendMessageOptions options) const {
    return gameObject_->SendMessage(name, arg, options);
}

MessageResult Component::BroadcastMessage(std::string_view name, const std::optional<Value>& arg,
                                          SendMessageOptions options) const {
    return gameObject_->BroadcastMessage(name, arg, options);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    gameObject_->world_->setEnabled(*this, enabled);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The same error covers an unloaded scene and a component or object being destroyed.
    if (!gameObject_->activeInHierarchy() || !gameObject_->scene().isLoaded() || destroying_ ||
        gameObject_->destroying_)
        throw std::logic_error("StartCoroutine: '" + gameObject_->name() +
                               "' is not active, so its components cannot run routines");
    return gameObject_->world_->routines().start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    gameObject_->world_->routines().stop(handle, *this);
}

void Component::StopAllCoroutines() {
    gameObject_->world_->routines().stopAll(*this);
}

}  // namespace eng
