#pragma once
// The render module's own: the one shader program of the GL backend, with its uniform
// locations. Lit and unlit surfaces share it (a uniform switches the lighting off).

#include <string>

#include "engine/render/GLHeaders.h"

namespace eng::detail {

struct GLProgram {
    // Builds for "#version 300 es" or "#version 330 core"; PlatformError with the driver's log.
    explicit GLProgram(bool gles);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    GLuint id = 0;
    GLint model = -1, viewProjection = -1, normalMatrix = -1, textureTransform = -1;
    GLint color = -1, lit = -1, glossiness = -1, emission = -1, texture = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1, cameraPosition = -1;
    GLint fogColor = -1, fogDensity = -1;
};

// Attribute slots, as the vertex shader names them.
enum : GLuint { kPositionSlot = 0, kNormalSlot = 1, kUvSlot = 2, kColorSlot = 3 };

}  // namespace eng::detail
