/*
 * Registers lights in a shared list as they are enabled and takes them out when disabled;
 * sceneLighting() reads the front entry of that list.
 */
#include "engine/render/Light.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Transform.h"

namespace eng {

const std::vector<Light*>& Light::all() {
    return EnabledList<Light>::all();
}

void Light::onEnable() {
    EnabledList<Light>::add(this);
}

void Light::onDisable() {
    EnabledList<Light>::remove(this);
}

void Light::setIntensity(float intensity) {
    // NaN < 0 is false, so the finite check is what stops NaN. A refused value leaves the old
    // intensity in place.
    if (!std::isfinite(intensity) || intensity < 0)
        throw std::invalid_argument("light intensity must be 0 or more, got " + std::to_string(intensity));
    intensity_ = intensity;
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

void describe(TypeBuilder<Light>& t) {
    t.name("Light").base<Component>();
    t.field("color", &Light::color);
    t.property("intensity", &Light::intensity, &Light::setIntensity);
}

}  // namespace eng
