#include "game/art/UiIconArt.h"

#include "game/art/Canvas.h"
#include "game/art/PictureArt.h"

namespace game::art {

namespace {

constexpr glm::vec4 kOutline{0.16f, 0.12f, 0.1f, 0.9f};

// A hand pointing up with its index finger, the way a finger touches the screen.
eng::Image finger() {
    Canvas c(kPictureSize);
    const glm::vec4 skin{0.98f, 0.86f, 0.74f, 1}, shadow{0.86f, 0.7f, 0.58f, 1};
    // Outline first, the hand over it a little smaller.
    c.line({0.46f, 0.14f}, {0.46f, 0.55f}, 0.17f, kOutline);
    c.rect({0.28f, 0.44f}, {0.8f, 0.9f}, kOutline, 0.14f);
    c.line({0.3f, 0.62f}, {0.16f, 0.5f}, 0.15f, kOutline);
    c.line({0.46f, 0.14f}, {0.46f, 0.55f}, 0.13f, skin);
    c.rect({0.3f, 0.46f}, {0.78f, 0.88f}, skin, 0.12f);
    c.line({0.3f, 0.62f}, {0.17f, 0.51f}, 0.11f, skin);
    // The folded fingers and the nail.
    for (float x : {0.58f, 0.68f})
        c.line({x, 0.5f}, {x, 0.62f}, 0.02f, shadow);
    c.ellipse({0.46f, 0.16f}, {0.04f, 0.035f}, {1, 0.95f, 0.92f, 1});
    return c.image();
}

// A pile of gold coins, the front one facing the viewer.
eng::Image coinPile() {
    Canvas c(kPictureSize);
    const glm::vec4 gold{0.98f, 0.78f, 0.2f, 1}, edge{0.78f, 0.52f, 0.08f, 1}, shine{1, 0.95f, 0.7f, 1};
    auto stack = [&](float x, float bottom, int coins) {
        for (int i = 0; i < coins; ++i) {
            const float y = bottom - 0.07f * static_cast<float>(i);
            c.ellipse({x, y + 0.02f}, {0.17f, 0.06f}, edge);
            c.ellipse({x, y}, {0.17f, 0.06f}, gold);
        }
    };
    stack(0.3f, 0.82f, 4);
    stack(0.66f, 0.84f, 6);
    stack(0.47f, 0.9f, 3);
    c.circle({0.52f, 0.56f}, 0.2f, edge);
    c.circle({0.52f, 0.56f}, 0.17f, gold);
    c.ring({0.52f, 0.56f}, 0.12f, 0.025f, edge);
    c.line({0.45f, 0.48f}, {0.5f, 0.44f}, 0.03f, shine);
    return c.image();
}

// A game pad's stick on its base, with a button.
eng::Image joystick() {
    Canvas c(kPictureSize);
    const glm::vec4 base{0.26f, 0.3f, 0.4f, 1}, top{0.36f, 0.42f, 0.56f, 1}, red{0.9f, 0.24f, 0.2f, 1};
    c.ellipse({0.5f, 0.8f}, {0.36f, 0.12f}, base);
    c.rect({0.14f, 0.68f}, {0.86f, 0.8f}, base);
    c.ellipse({0.5f, 0.68f}, {0.36f, 0.12f}, top);
    c.line({0.5f, 0.68f}, {0.56f, 0.3f}, 0.07f, {0.2f, 0.2f, 0.24f, 1});
    c.circle({0.57f, 0.26f}, 0.12f, red);
    c.circle({0.53f, 0.22f}, 0.04f, {1, 0.7f, 0.66f, 1});
    c.ellipse({0.26f, 0.66f}, {0.07f, 0.03f}, red);
    return c.image();
}

// A white cross with a dark rim, for the close buttons too small to hold a word.
eng::Image closeCross() {
    Canvas c(kPictureSize);
    const glm::vec2 a{0.22f, 0.22f}, b{0.78f, 0.78f}, d{0.78f, 0.22f}, e{0.22f, 0.78f};
    c.line(a, b, 0.22f, kOutline);
    c.line(d, e, 0.22f, kOutline);
    c.line(a, b, 0.14f, {1, 1, 1, 1});
    c.line(d, e, 0.14f, {1, 1, 1, 1});
    return c.image();
}

}  // namespace

const std::vector<UiIcon>& uiIcons() {
    static const std::vector<UiIcon> icons{
        {"ui-finger", finger}, {"goldBig", coinPile}, {"icon-joystic", joystick}, {"ui-close", closeCross}};
    return icons;
}

}  // namespace game::art
