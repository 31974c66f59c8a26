#pragma once
// The light a frame is drawn with: the first enabled Light, and from the active scene's
// settings the ambient colour and the fog:
//
//   "settings": {"ambientLight": [0.45, 0.5, 0.6], "fogColor": [0.7, 0.8, 0.9], "fogDensity": 0.004}
//
// Colours are [r, g, b] or [r, g, b, a] from 0 to 1; fog thickens with the square of the
// distance, so 1 / fogDensity is roughly where things fade to the fog colour.

#include <glm/vec3.hpp>

namespace eng {

class Scene;

struct Lighting {
    glm::vec3 ambient{0.42f, 0.45f, 0.5f};
    bool hasLight = false;
    glm::vec3 lightDirection{0, -1, 0};  // the way the light travels
    glm::vec3 lightColor{0, 0, 0};       // colour times intensity
    glm::vec3 fogColor{0.7f, 0.8f, 0.9f};
    float fogDensity = 0;
};

// A setting of the wrong kind or out of range is a DataError naming the scene and the setting.
// Without a scene, the light with the default ambient colour and no fog.
Lighting sceneLighting(const Scene* scene);

}  // namespace eng
