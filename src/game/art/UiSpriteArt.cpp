#include "game/art/UiSpriteArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/art/Canvas.h"

namespace game::art {

namespace {

// Each frame's corners lie inside this many pixels of its sides.
constexpr float kBorder = 20;
constexpr glm::vec4 kFrameBorder{kBorder, kBorder, kBorder, kBorder};

// A dark navy panel with a pale rim, a soft shadow under it and a faint light from the top.
eng::Image panel() {
    Canvas c(kUiSpriteSize);
    c.rect({0.03f, 0.07f}, {0.97f, 0.99f}, {0, 0, 0.05f, 0.35f}, 0.24f);
    c.rect({0.03f, 0.03f}, {0.97f, 0.95f}, {0.62f, 0.74f, 0.9f, 1}, 0.22f);
    c.shadedRect({0.08f, 0.08f}, {0.92f, 0.9f}, 0.17f, {0.22f, 0.3f, 0.45f, 1}, {0.11f, 0.15f, 0.24f, 1});
    c.line({0.22f, 0.12f}, {0.78f, 0.12f}, 0.025f, {1, 1, 1, 0.25f});
    return c.image();
}

struct ButtonLook {
    glm::vec4 top, bottom, lip, outline;
};

// A raised button: an outline, a darker lip below the face, the face shaded top to bottom and
// a gloss over its upper half.
eng::Image button(const ButtonLook& look) {
    Canvas c(kUiSpriteSize);
    c.rect({0.02f, 0.05f}, {0.98f, 0.99f}, {0, 0, 0, 0.3f}, 0.24f);
    c.rect({0.03f, 0.03f}, {0.97f, 0.95f}, look.outline, 0.22f);
    c.rect({0.08f, 0.08f}, {0.92f, 0.9f}, look.lip, 0.17f);
    c.shadedRect({0.08f, 0.08f}, {0.92f, 0.8f}, 0.17f, look.top, look.bottom);
    c.rect({0.14f, 0.12f}, {0.86f, 0.4f}, {1, 1, 1, 0.22f}, 0.12f);
    return c.image();
}

// Light greys, so the image's own colour makes the card's.
eng::Image card() {
    return button({{1, 1, 1, 1}, {0.78f, 0.8f, 0.84f, 1}, {0.55f, 0.57f, 0.62f, 1}, {0.3f, 0.32f, 0.36f, 1}});
}

// A red ribbon across the picture with darker notched tails behind it at both ends.
eng::Image ribbon() {
    Canvas c(kUiSpriteSize);
    const glm::vec4 tail{0.62f, 0.1f, 0.1f, 1};
    for (float side : {0.0f, 1.0f}) {
        const float out = side == 0 ? 0.0f : 1.0f, in = side == 0 ? 0.3f : 0.7f;
        const float notch = side == 0 ? 0.12f : 0.88f;
        c.triangle({out, 0.2f}, {in, 0.2f}, {notch, 0.5f}, tail);
        c.triangle({notch, 0.5f}, {in, 0.2f}, {in, 0.9f}, tail);
        c.triangle({out, 0.9f}, {notch, 0.5f}, {in, 0.9f}, tail);
    }
    c.rect({0.18f, 0.06f}, {0.82f, 0.86f}, {0.45f, 0.05f, 0.06f, 1}, 0.04f);
    c.shadedRect({0.18f, 0.08f}, {0.82f, 0.8f}, 0.03f, {0.98f, 0.32f, 0.26f, 1}, {0.78f, 0.14f, 0.12f, 1});
    c.line({0.2f, 0.16f}, {0.8f, 0.16f}, 0.03f, {1, 0.8f, 0.7f, 0.5f});
    c.line({0.2f, 0.72f}, {0.8f, 0.72f}, 0.02f, {0.45f, 0.05f, 0.06f, 0.6f});
    return c.image();
}

// Darker towards the sides and corners: a soft vignette over a flat or shaded ground.
float vignette(glm::vec2 p) {
    const glm::vec2 d = (p - glm::vec2(0.5f)) * 2.0f;
    return std::clamp(glm::dot(d, d) * 0.5f, 0.0f, 1.0f);
}

template <typename Colour>
eng::Image ground(const Colour& colour) {
    eng::Image image(kUiSpriteSize, kUiSpriteSize);
    for (int y = 0; y < kUiSpriteSize; ++y)
        for (int x = 0; x < kUiSpriteSize; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kUiSpriteSize,
                              (static_cast<float>(y) + 0.5f) / kUiSpriteSize};
            const glm::vec4 v = glm::clamp(colour(p), glm::vec4(0), glm::vec4(1));
            auto* px = image.pixels().data() + static_cast<std::size_t>((y * kUiSpriteSize + x) * 4);
            for (int i = 0; i < 4; ++i)
                px[i] = static_cast<std::uint8_t>(std::lround(v[i] * 255));
        }
    return image;
}

// The menus' ground: evening blue at the top to night at the bottom, darker at the edges.
eng::Image backdrop() {
    return ground([](glm::vec2 p) {
        const glm::vec3 top{0.2f, 0.34f, 0.52f}, bottom{0.05f, 0.08f, 0.15f};
        const glm::vec3 sky = top + (bottom - top) * p.y;
        return glm::vec4(sky * (1 - 0.45f * vignette(p)), 1);
    });
}

// The veil behind a pop-up: see-through in the middle, darker to the edges.
eng::Image veil() {
    return ground([](glm::vec2 p) { return glm::vec4(0.02f, 0.03f, 0.06f, 0.5f + 0.3f * vignette(p)); });
}

UiSprite buttonSprite(std::string name, ButtonLook look) {
    return {std::move(name), kFrameBorder, [look] { return button(look); }};
}

}  // namespace

const std::vector<UiSprite>& uiSprites() {
    // Buttons by purpose: face top and bottom, lip, outline.
    static const std::vector<UiSprite> sprites{
        {"ui-panel", kFrameBorder, panel},
        buttonSprite(
            "ui-button-primary",
            {{1, 0.8f, 0.3f, 1}, {0.95f, 0.5f, 0.1f, 1}, {0.7f, 0.32f, 0.05f, 1}, {0.33f, 0.15f, 0.03f, 1}}),
        buttonSprite("ui-button-secondary", {{0.5f, 0.74f, 1, 1},
                                             {0.2f, 0.46f, 0.86f, 1},
                                             {0.12f, 0.28f, 0.6f, 1},
                                             {0.05f, 0.11f, 0.28f, 1}}),
        buttonSprite("ui-button-confirm", {{0.6f, 0.92f, 0.42f, 1},
                                           {0.26f, 0.66f, 0.2f, 1},
                                           {0.14f, 0.44f, 0.1f, 1},
                                           {0.05f, 0.22f, 0.04f, 1}}),
        buttonSprite("ui-button-danger", {{1, 0.5f, 0.44f, 1},
                                          {0.82f, 0.2f, 0.16f, 1},
                                          {0.56f, 0.1f, 0.08f, 1},
                                          {0.28f, 0.04f, 0.03f, 1}}),
        {"ui-card", kFrameBorder, card},
        {"ui-ribbon", {24, 0, 24, 0}, ribbon},
        {"ui-backdrop", {0, 0, 0, 0}, backdrop},
        {"ui-veil", {0, 0, 0, 0}, veil},
    };
    return sprites;
}

}  // namespace game::art
