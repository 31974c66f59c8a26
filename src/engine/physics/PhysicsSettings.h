#pragma once
// How the physics world steps. The engine's fixed step (Time::fixedDeltaTime) says how often
// physics runs; each fixed step is cut into equal substeps no longer than `substep`, at most
// `maxSubsteps` of them, so one step's cost has a ceiling. Can piles settle well with 1/240 s
// substeps, rolling friction 0.02 to 0.05 on the cans and some angular drag.

#include <glm/vec3.hpp>

namespace eng {

struct PhysicsSettings {
    glm::vec3 gravity{0, -9.81f, 0};
    // Seconds, finite and > 0.
    float substep = 1.0f / 240;
    // At least 1; beyond it the substeps grow longer instead of more.
    int maxSubsteps = 8;
    // Contact solver passes per substep, at least 1; more settle stacks better.
    int solverIterations = 10;
    // Whether queries see triggers unless a query says otherwise.
    bool queriesHitTriggers = true;
};

}  // namespace eng
