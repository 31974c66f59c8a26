/*
 * Holds the GLSL sources and turns them into linked programs. Each program object calls link(),
 * which compiles a vertex and a fragment shader behind the header for GLES or desktop GL, then
 * looks up its uniform locations. A failed build throws PlatformError with the driver's log, after
 * deleting the GL objects made so far. The context must be current for construction and
 * destruction alike.
 */
#include "engine/render/GLProgram.h"

#include <vector>

#include "engine/platform/Window.h"

namespace eng::detail {

namespace {

// highp throughout: mediump is slower on software GL and too coarse for world positions.
const char* const kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// The version directive must come before any other code, so it is kept apart from the bodies,
// which are written to suit both dialects.
const char* const kCoreHeader = "#version 330 core\n";

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;  // scale in xy, offset in zw

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Expects a unit light direction, as it is not normalised here. Ambient runs from 0.4 of its value
// on surfaces facing down to the full value facing up. The highlight is multiplied by diffuse, so
// faces turned away from the light show none. Emission and fog apply to unlit surfaces too. With
// density 0.01 at 100 units fog is 1, and exp(-1) keeps about 37% of the surface colour; density 0
// gives no fog. Alpha is affected by neither light nor fog.
const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform float uGlossiness;
uniform vec3 uEmission;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;

out vec4 fragColor;

void main() {
    vec4 base = texture(uTexture, vUv) * vColor * uColor;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 toLight = -uLightDirection;
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float diffuse = max(dot(n, toLight), 0.0);
        // Sky above, ground below: the ambient light is a little brighter from overhead.
        vec3 ambient = uAmbient * (0.7 + 0.3 * n.y);
        float shininess = mix(8.0, 96.0, uGlossiness);
        float highlight = uGlossiness * pow(max(dot(n, normalize(toLight + toEye)), 0.0), shininess);
        rgb = rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight * diffuse;
    }
    rgb += uEmission;
    float fog = uFogDensity * length(uCameraPosition - vWorld);
    rgb = mix(uFogColor, rgb, exp(-fog * fog));
    fragColor = vec4(rgb, base.a);
}
)";

// Slot 1 is left out so that uv and colour keep the same slots as in the scene's shader.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uProjection;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Returns a shader the caller must delete.
GLuint compile(GLenum kind, const char* header, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {header, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so an empty log still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw PlatformError(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " shader does not compile: " + log.data());
}

GLuint link(bool gles, const char* vertex, const char* fragment) {
    const char* header = gles ? kEsHeader : kCoreHeader;
    const GLuint vs = compile(GL_VERTEX_SHADER, header, vertex);
    GLuint fs = 0;
    try {
        // The vertex shader is a bare GL name that no destructor frees, so it is deleted before
        // the exception goes on.
        fs = compile(GL_FRAGMENT_SHADER, header, fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Shaders attached to a program are only marked for deletion here and go when the program
    // does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A log longer than 1023 characters is cut, still ending in a zero.
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        glDeleteProgram(id);
        throw PlatformError(std::string("shader program does not link: ") + log);
    }
    return id;
}

}  // namespace

// A name the linker dropped or does not know gives -1, which glUniform calls ignore silently; a
// misspelt name therefore raises no error.
GLProgram::GLProgram(bool gles) : id(link(gles, kVertex, kFragment)) {
    auto at = [&](const char* name) { return glGetUniformLocation(id, name); };
    model = at("uModel");
    viewProjection = at("uViewProjection");
    normalMatrix = at("uNormalMatrix");
    textureTransform = at("uTextureTransform");
    color = at("uColor");
    lit = at("uLit");
    glossiness = at("uGlossiness");
    emission = at("uEmission");
    texture = at("uTexture");
    lightDirection = at("uLightDirection");
    lightColor = at("uLightColor");
    ambient = at("uAmbient");
    cameraPosition = at("uCameraPosition");
    fogColor = at("uFogColor");
    fogDensity = at("uFogDensity");
}

// Runs only for a fully constructed object; when link() throws, it has already deleted its
// program.
GLProgram::~GLProgram() {
    if (id) glDeleteProgram(id);
}

GLOverlayProgram::GLOverlayProgram(bool gles) : id(link(gles, kOverlayVertex, kOverlayFragment)) {
    projection = glGetUniformLocation(id, "uProjection");
    texture = glGetUniformLocation(id, "uTexture");
}

GLOverlayProgram::~GLOverlayProgram() {
    if (id) glDeleteProgram(id);
}

}  // namespace eng::detail
