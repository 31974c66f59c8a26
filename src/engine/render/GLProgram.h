#pragma once
// The render module's own: the one shader program of the GL backend, with its uniform
// locations. Lit and unlit surfaces share it (a uniform switches the lighting off); the
// overlay has its own.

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

// The overlay's program: screen-pixel quads, texture times vertex colour, no lighting.
struct GLOverlayProgram {
    explicit GLOverlayProgram(bool gles);
    ~GLOverlayProgram();
    GLOverlayProgram(const GLOverlayProgram&) = delete;
    GLOverlayProgram& operator=(const GLOverlayProgram&) = delete;

    GLuint id = 0;
    GLint projection = -1, texture = -1;
};

// Attribute slots, as the vertex shaders name them.
enum : GLuint { kPositionSlot = 0, kNormalSlot = 1, kUvSlot = 2, kColorSlot = 3 };

}  // namespace eng::detail
