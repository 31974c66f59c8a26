/*
 * Paints portraits and field thumbnails from back to front on a Canvas, and computes a field's
 * lightmap pixel by pixel. Colours, styles and sizes come from the Look, and positions are
 * fractions of the picture with y growing downwards. The field pictures also use random numbers
 * seeded from the look, so the number and order of the draws are part of what a seed stands for.
 */
#include "game/art/PictureArt.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Errors.h"
#include "game/art/ArtRandom.h"
#include "game/art/Canvas.h"

namespace game::art {

namespace {

glm::vec4 shade(glm::vec4 c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// Draws just the hair that shows behind the head, so it has to run before the face. "short" adds
// nothing here, since its hair is the front ellipse in rivalPortrait; an unknown style throws,
// naming the look.
void hair(Canvas& c, const Look& look, const std::string& style) {
    const glm::vec4 h = look.color("hairColor");
    if (style == "bald") return;
    if (style == "long") {
        c.rect({0.27f, 0.3f}, {0.73f, 0.78f}, h, 0.12f);
    } else if (style == "bun") {
        c.circle({0.5f, 0.17f}, 0.09f, h);
    } else if (style != "short") {
        throw eng::DataError(look.where() + ": hairStyle: \"" + style +
                             "\" is none of short, long, bun, bald");
    }
}

}  // namespace

eng::Image rivalPortrait(const Look& look) {
    Canvas c(kPictureSize);
    const glm::vec4 back = look.color("backColor");
    c.rect({0, 0}, {1, 1}, shade(back, 0.7f), 0.12f);
    c.gradient(0.04f, 0.96f, back, shade(back, 0.8f));
    const std::string style = look.text("hairStyle");
    hair(c, look, style);  // what falls behind the face
    const glm::vec4 skin = look.color("skinColor");
    c.ellipse({0.5f, 1.02f}, {0.42f, 0.3f}, look.color("shirtColor"));
    c.rect({0.43f, 0.58f}, {0.57f, 0.76f}, shade(skin, 0.88f));
    c.ellipse({0.5f, 0.47f}, {0.2f, 0.24f}, skin);
    c.circle({0.3f, 0.48f}, 0.04f, shade(skin, 0.92f));
    c.circle({0.7f, 0.48f}, 0.04f, shade(skin, 0.92f));
    if (style != "bald") c.ellipse({0.5f, 0.29f}, {0.21f, 0.1f}, look.color("hairColor"));
    for (float x : {0.42f, 0.58f}) {
        c.ellipse({x, 0.46f}, {0.035f, 0.025f}, {0.97f, 0.97f, 0.95f, 1});
        c.circle({x, 0.462f}, 0.018f, look.color("eyeColor"));
        c.line({x - 0.04f, 0.4f}, {x + 0.04f, 0.395f}, 0.018f, shade(look.color("hairColor"), 0.9f));
    }
    c.line({0.5f, 0.48f}, {0.49f, 0.56f}, 0.02f, shade(skin, 0.8f));
    // The beard goes before the mouth, or it would cover it: it spans y 0.54 to 0.72 and the mouth
    // is at 0.615.
    if (look.flag("beard")) c.ellipse({0.5f, 0.63f}, {0.16f, 0.09f}, look.color("hairColor"));
    c.line({0.45f, 0.615f}, {0.55f, 0.615f}, 0.02f, {0.55f, 0.25f, 0.22f, 1});
    return c.image();
}

eng::Image fieldThumbnail(const Look& look) {
    Canvas c(kPictureSize);
    c.gradient(0, 0.62f, look.color("skyColor"), look.color("hazeColor"));
    // One random sequence serves the mountains and then the trees, so adding or moving a draw
    // changes what comes after it for the same seed.
    ArtRandom random("thumbnail", static_cast<std::uint64_t>(look.count("seed")));
    const glm::vec4 mountain = look.color("mountainColor");
    for (int i = 0; i < 4; ++i) {
        const float x = -0.1f + 0.36f * static_cast<float>(i) + random.between(0, 0.1f);
        // mountainHeight 60 gives peaks 0.16 to 0.3 high; 120 doubles that.
        const float h = random.between(0.16f, 0.3f) * look.number("mountainHeight") / 60;
        c.triangle({x - 0.3f, 0.62f}, {x + 0.3f, 0.62f}, {x, 0.62f - h}, mountain);
        // The cap is the mountain scaled by 0.3 about its peak, so its sides lie on the slopes.
        if (look.flag("snow"))
            c.triangle({x - 0.3f * 0.3f, 0.62f - h * 0.7f}, {x + 0.3f * 0.3f, 0.62f - h * 0.7f},
                       {x, 0.62f - h}, look.color("snowColor"));
    }
    // Hills are centred at 0.66, below the horizon, and the ground drawn next hides what lies
    // under 0.62. With hilliness 1 this one rises to 0.56; at 0.4 or less it doesn't show.
    c.ellipse({0.15f, 0.66f}, {0.35f, 0.1f * look.number("hilliness")}, look.color("hillColor"));
    c.ellipse({0.9f, 0.66f}, {0.3f, 0.08f * look.number("hilliness")}, look.color("hillColor"));
    c.rect({0, 0.62f}, {1, 1}, look.color("groundColor"));
    c.triangle({0.44f, 0.62f}, {0.56f, 0.62f}, {0.8f, 1}, look.color("laneColor"));
    c.triangle({0.44f, 0.62f}, {0.8f, 1}, {0.2f, 1}, look.color("laneColor"));
    // A target at the end of the lane.
    c.circle({0.5f, 0.585f}, 0.045f, {0.95f, 0.95f, 0.95f, 1});
    c.circle({0.5f, 0.585f}, 0.032f, {0.2f, 0.45f, 0.85f, 1});
    c.circle({0.5f, 0.585f}, 0.02f, {0.85f, 0.15f, 0.12f, 1});
    c.circle({0.5f, 0.585f}, 0.009f, {0.98f, 0.82f, 0.2f, 1});
    const std::string style = look.text("treeStyle");
    for (float x : {0.08f, 0.2f, 0.84f, 0.95f}) {
        // Both draws happen before the style is looked at, so changing treeStyle keeps the trees'
        // places and scales.
        const float y = 0.66f + random.between(0, 0.06f), s = random.between(0.8f, 1.2f);
        if (style == "pine") {
            c.rect({x - 0.008f, y - 0.02f}, {x + 0.008f, y + 0.03f}, look.color("trunkColor"));
            c.triangle({x - 0.05f * s, y}, {x + 0.05f * s, y}, {x, y - 0.17f * s}, look.color("leafColor"));
        } else if (style == "round") {
            c.rect({x - 0.01f, y - 0.06f}, {x + 0.01f, y + 0.03f}, look.color("trunkColor"));
            c.circle({x, y - 0.1f * s}, 0.06f * s, look.color("leafColor"));
        } else {
            c.rect({x - 0.012f, y - 0.12f * s}, {x + 0.012f, y + 0.02f}, look.color("leafColor"), 0.01f);
        }
    }
    return c.image();
}

eng::Image fieldLightmap(const Look& look, std::string_view seed) {
    const glm::vec4 tint = look.color("lightmapTint");
    eng::Image image(kLightmapSize, kLightmapSize, tint);
    ArtRandom random(seed, static_cast<std::uint64_t>(look.count("seed")));
    // Soft light from a few random spots, darker at the edges, never below two thirds.
    glm::vec2 spots[4];
    // Braces evaluate left to right, so x gets the first draw and y the second; function arguments
    // would leave that order open.
    for (auto& s : spots)
        s = {random.next(), random.next()};
    for (int y = 0; y < kLightmapSize; ++y)
        for (int x = 0; x < kLightmapSize; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kLightmapSize,
                              (static_cast<float>(y) + 0.5f) / kLightmapSize};
            float light = 0.8f;
            // A spot adds 0.06 at its centre and half of that about 0.24 away.
            for (const auto& s : spots)
                light += 0.06f * std::exp(-12 * glm::dot(p - s, p - s));
            light -= 0.12f * glm::dot(p - 0.5f, p - 0.5f);
            // The corners lose 0.12 * 0.5 = 0.06, so light is at least 0.74 before the clamp. Four
            // spots close together near the middle could come to 0.8 + 0.24 = 1.04, which is cut
            // to 1.
            light = std::clamp(light, 0.67f, 1.0f);
            image.setPixel(x, y, {tint.r * light, tint.g * light, tint.b * light, 1});
        }
    return image;
}

}  // namespace game::art
