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

constexpr glm::vec4 kGold{0.98f, 0.78f, 0.2f, 1}, kGoldEdge{0.78f, 0.52f, 0.08f, 1};

// One coin facing the viewer: a rim, the face, a ring stamped in it and a glint.
void coin(Canvas& c, glm::vec2 at, float radius) {
    c.circle(at, radius, kGoldEdge);
    c.circle(at, radius * 0.85f, kGold);
    c.ring(at, radius * 0.6f, radius * 0.125f, kGoldEdge);
    c.line(at + glm::vec2(-0.35f, -0.4f) * radius, at + glm::vec2(-0.1f, -0.6f) * radius, radius * 0.15f,
           {1, 0.95f, 0.7f, 1});
}

// A pile of gold coins, the front one facing the viewer.
eng::Image coinPile() {
    Canvas c(kPictureSize);
    const glm::vec4 gold = kGold, edge = kGoldEdge;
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
    coin(c, {0.52f, 0.56f}, 0.2f);
    return c.image();
}

// The coin of a price in gold.
eng::Image goldCoin() {
    Canvas c(kPictureSize);
    coin(c, {0.5f, 0.5f}, 0.42f);
    return c.image();
}

// The cut gem of a price in diamonds: a light crown over a darker pavilion, with a facet line.
eng::Image diamond() {
    Canvas c(kPictureSize);
    const glm::vec4 crown{0.6f, 0.9f, 1, 1}, pavilion{0.2f, 0.6f, 0.92f, 1}, rim{0.08f, 0.3f, 0.55f, 1};
    const glm::vec2 topLeft{0.3f, 0.18f}, topRight{0.7f, 0.18f}, left{0.08f, 0.4f}, right{0.92f, 0.4f},
        tip{0.5f, 0.9f};
    c.triangle(left, right, tip, rim);
    c.rect({topLeft.x, topLeft.y}, {topRight.x, left.y}, rim);
    c.triangle(topLeft, left, {topLeft.x, left.y}, rim);
    c.triangle(topRight, right, {topRight.x, right.y}, rim);
    const glm::vec2 in{0.035f, 0.03f};
    c.triangle(left + glm::vec2(in.x, 0), right - glm::vec2(in.x, 0), tip - glm::vec2(0, 2 * in.y), pavilion);
    c.rect(topLeft + in, {topRight.x - in.x, left.y}, crown);
    c.triangle(topLeft + in, left + glm::vec2(in.x, 0), {topLeft.x + in.x, left.y}, crown);
    c.triangle(topRight + glm::vec2(-in.x, in.y), right - glm::vec2(in.x, 0), {topRight.x - in.x, right.y}, crown);
    c.line({0.5f, 0.4f}, {0.5f, 0.84f}, 0.02f, {0.7f, 0.92f, 1, 0.7f});
    c.line({0.36f, 0.26f}, {0.46f, 0.22f}, 0.03f, {1, 1, 1, 0.8f});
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
        {"ui-finger", finger}, {"goldBig", coinPile}, {"icon-joystic", joystick},
        {"ui-close", closeCross}, {"gold", goldCoin}, {"dia", diamond}};
    return icons;
}

}  // namespace game::art
