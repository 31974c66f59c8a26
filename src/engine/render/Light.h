#pragma once
// A directional light, like the sun: it shines along its object's forward axis with a colour
// and an intensity. The renderer uses the first enabled one; the ambient light and fog come
// from the scene's settings (Lighting.h).

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace eng {

class Light final : public Component {
public:
    static const std::vector<Light*>& all();

    glm::vec4 color{1, 1, 1, 1};
    float intensity() const { return intensity_; }
    // Finite and at least 0 (std::invalid_argument).
    void setIntensity(float intensity);

    // The way the light travels, a unit vector.
    glm::vec3 direction() const;

private:
    void onEnable() override;
    void onDisable() override;

    float intensity_ = 1;
};

void describe(TypeBuilder<Light>& t);

}  // namespace eng
