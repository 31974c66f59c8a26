/*
 * Gathers one Lighting value from two sources: the scene's optional settings and the list of
 * enabled lights. Absent settings keep the defaults of Lighting, and malformed ones throw through
 * bad().
 */
#include "engine/render/Lighting.h"

#include <cmath>
#include <string>

#include "engine/base/Errors.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
[[noreturn]] void bad(const Scene& scene, const char* name, const std::string& what) {
    throw DataError("scene " + scene.name() + ": settings." + name + " " + what);
}

glm::vec3 colour(const Scene& scene, const char* name, glm::vec3 fallback) {
    const Value* v = scene.setting(name);
    if (!v) return fallback;
    // Tries the value as a vec4, dropping alpha, then as a vec3, and last as a list of three or
    // four numbers, whose fourth entry is ignored.
    glm::vec4 c4;
    if (v->read(c4)) return glm::vec3(c4);
    glm::vec3 c3;
    if (v->read(c3)) return c3;
    Value::List list;
    if (!v->read(list) || list.size() < 3 || list.size() > 4)
        bad(scene, name, "must be [r, g, b] or [r, g, b, a]");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        float f = 0;
        if (!list[static_cast<std::size_t>(i)].read(f) || !std::isfinite(f) || f < 0)
            bad(scene, name, "must hold numbers of 0 or more");
        out[i] = f;
    }
    return out;
}
}  // namespace

Lighting sceneLighting(const Scene* scene) {
    Lighting l;
    if (scene) {
        l.ambient = colour(*scene, "ambientLight", l.ambient);
        l.fogColor = colour(*scene, "fogColor", l.fogColor);
        if (const Value* d = scene->setting("fogDensity")) {
            if (!d->read(l.fogDensity) || !std::isfinite(l.fogDensity) || l.fogDensity < 0)
                bad(*scene, "fogDensity", "must be a number of 0 or more");
        }
    }
    // Independent of the scene, so a light counts even when scene is null.
    if (!Light::all().empty()) {
        const Light& sun = *Light::all().front();
        l.hasLight = true;
        l.lightDirection = sun.direction();
        // Not clamped: colour (1, 0.5, 0) at intensity 2 gives (2, 1, 0).
        l.lightColor = glm::vec3(sun.color) * sun.intensity();
    }
    return l;
}

}  // namespace eng
