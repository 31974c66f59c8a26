#include "engine/scene/Euler.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

// Folds into [0, 360); a hair below 360 reads as 0 so exact angles come back exact.
double wrapDegrees(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    if (a > 360.0 - 1e-4) a = 0;
    return a;
}

double toDegrees(double radians) {
    return radians * 180.0 / glm::pi<double>();
}

}  // namespace

glm::quat quatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& qf) {
    // Rotation matrix of Ry * Rx * Rz in double; m[row][col].
    const glm::dquat q = glm::normalize(glm::dquat(qf.w, qf.x, qf.y, qf.z));
    const glm::dmat3 m = glm::transpose(glm::mat3_cast(q));
    const double sx = -m[1][2];
    double x, y, z;
    if (std::abs(sx) < 1 - 1e-9) {
        x = std::asin(sx);
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        x = std::copysign(glm::half_pi<double>(), sx);
        y = std::atan2(sx * m[0][1], m[0][0]);
        z = 0;
    }
    return glm::vec3(static_cast<float>(wrapDegrees(toDegrees(x))),
                     static_cast<float>(wrapDegrees(toDegrees(y))),
                     static_cast<float>(wrapDegrees(toDegrees(z))));
}

}  // namespace eng
