#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    gameObject_->world_->setEnabled(*this, enabled);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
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
