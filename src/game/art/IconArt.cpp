/*
 * Draws square icons by laying flat shapes on a Canvas, where each later shape covers the earlier
 * ones, so the order of the calls matters. Positions and widths are fractions of the picture with
 * y growing downwards, which keeps the drawings independent of kIconSize. Both public functions
 * paint a background, pick a drawing by kind in a switch and return the canvas image. Colours are
 * read from the Look by name or passed in by the caller, and a few are fixed.
 */
#include "game/art/IconArt.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/art/Canvas.h"

namespace game::art {

namespace {

constexpr float kPi = 3.14159265f;

glm::vec4 darker(glm::vec4 c, float by = 0.6f) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

void bowIcon(Canvas& c, const Look& look) {
    // The limbs as an arc from the top right to the bottom left, the string straight across.
    std::vector<glm::vec2> limb;
    const glm::vec2 top{0.78f, 0.16f}, bottom{0.22f, 0.84f};
    // top - bottom is (0.56, -0.68), and a quarter turn makes across (0.68, 0.56). It isn't
    // normalized, so offsets along it are fractions of the string's length, about 0.88.
    const glm::vec2 mid = (top + bottom) * 0.5f, across = glm::vec2(-(top - bottom).y, (top - bottom).x);
    // A look with bend 90 gives 0.22, which puts the middle of the limb 0.22 * 0.88 = 0.19 away
    // from the string.
    const float bend = 0.22f * look.number("bend") / 90;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24;
        // The sine is 0 at both ends, so the limb meets the string there, and 1 at t = 0.5.
        // Subtracting across bows it to the upper left: with a bend of 0.22 the middle point is
        // about (0.35, 0.38).
        limb.push_back(top + (bottom - top) * t - across * (bend * std::sin(t * kPi)));
    }
    c.line(top, bottom, 0.018f, look.color("stringColor"));
    // The wider dark stroke goes down first, so the limb's own colour on top leaves a dark rim.
    c.polyline(limb, 0.075f, darker(look.color("limbColor"), 0.7f));
    c.polyline(limb, 0.05f, look.color("limbColor"));
    c.line(mid - across * (bend * 0.93f) - (top - bottom) * 0.07f,
           mid - across * (bend * 0.93f) + (top - bottom) * 0.07f, 0.085f, look.color("gripColor"));
    c.circle(top, 0.03f, look.color("tipColor"));
    c.circle(bottom, 0.03f, look.color("tipColor"));
}

void arrowIcon(Canvas& c, const Look& look) {
    const glm::vec2 nock{0.2f, 0.8f}, tip{0.8f, 0.2f};
    const glm::vec2 dir = glm::normalize(tip - nock), side{-dir.y, dir.x};
    // The shaft stops 0.08 short of the tip, halfway into the 0.16 long head, which is drawn later
    // and covers its end.
    c.line(nock, tip - dir * 0.08f, 0.04f, look.color("shaftColor"));
    const glm::vec2 base = tip - dir * 0.16f;
    const float w = look.text("headStyle") == "broad" ? 0.1f : 0.065f;
    c.triangle(tip, base + side * w, base - side * w, look.color("headColor"));
    // s mirrors the feather to the other side of the shaft: 1 is the cock feather, -1 the other
    // one. Each is 0.11 wide near the nock and narrows to 0.02 towards the tip.
    for (float s : {1.0f, -1.0f}) {
        const glm::vec2 a = nock + dir * 0.04f, b = nock + dir * 0.24f;
        c.triangle(a + side * (s * 0.11f), b + side * (s * 0.02f), a,
                   look.color(s > 0 ? "cockColor" : "fletchColor"));
    }
    c.line(nock + dir * 0.27f, nock + dir * 0.31f, 0.05f, look.color("bandColor"));
    c.circle(nock, 0.03f, look.color("nockColor"));
}

void stringIcon(Canvas& c, glm::vec4 color) {
    for (int i = 0; i < 4; ++i)
        c.ring({0.5f, 0.5f}, 0.3f - 0.045f * static_cast<float>(i), 0.028f,
               i % 2 ? darker(color, 0.8f) : color);
    c.line({0.72f, 0.62f}, {0.86f, 0.86f}, 0.03f, color);
    c.ring({0.87f, 0.87f}, 0.04f, 0.022f, color);
}

// A band across the segment from a to b, `half` wide on each side, with square ends.
void band(Canvas& c, glm::vec2 a, glm::vec2 b, float half, glm::vec4 color) {
    // side already has the length half. a and b must differ, since a zero vector can't be
    // normalized.
    const glm::vec2 d = glm::normalize(b - a), side{-d.y * half, d.x * half};
    c.triangle(a + side, b + side, b - side, color);
    c.triangle(a + side, b - side, a - side, color);
}

void quiverIcon(Canvas& c, const Look& look) {
    const glm::vec2 top{0.6f, 0.26f}, bottom{0.42f, 0.88f};
    const glm::vec2 up = glm::normalize(top - bottom), across{-up.y, up.x};
    // The arrows go first, so the body and trim painted later cover anything that reaches below
    // the rim. They stand point down: the fletching takes the outer half, from 0.08 to 0.16 above
    // the rim.
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 from = top + across * (-0.06f + 0.06f * static_cast<float>(i));
        const glm::vec2 out = from + up * 0.16f;
        c.line(from, out, 0.02f, {0.8f, 0.68f, 0.5f, 1});
        band(c, out - up * 0.08f, out, 0.028f, look.color("fletchColor"));
    }
    band(c, bottom, top, 0.1f, look.color("bodyColor"));
    band(c, top - up * 0.05f, top, 0.11f, look.color("trimColor"));
    band(c, bottom, bottom + up * 0.06f, 0.11f, look.color("trimColor"));
    band(c, bottom + up * 0.3f, bottom + up * 0.34f, 0.105f, look.color("trimColor"));
    c.line(top - up * 0.08f - across * 0.1f, bottom + up * 0.1f - across * 0.1f, 0.03f,
           look.color("strapColor"));
}

void gloveIcon(Canvas& c, glm::vec4 color) {
    const glm::vec4 edge = darker(color, 0.65f);
    c.rect({0.36f, 0.7f}, {0.64f, 0.86f}, edge, 0.03f);
    c.rect({0.32f, 0.4f}, {0.68f, 0.74f}, color, 0.08f);
    // Finger tips as y values, so the smallest one, 0.16, makes the longest finger.
    const float heights[] = {0.22f, 0.16f, 0.18f, 0.26f};
    for (int i = 0; i < 4; ++i) {
        const float x = 0.36f + 0.093f * static_cast<float>(i);
        // Fingers start at 0.45, inside the palm whose upper edge is at 0.4, so no gap shows at
        // the knuckles.
        c.line({x, 0.45f}, {x, heights[i]}, 0.075f, color);
    }
    c.line({0.66f, 0.62f}, {0.8f, 0.44f}, 0.08f, color);
    c.line({0.34f, 0.75f}, {0.66f, 0.75f}, 0.025f, edge);
}

void characterIcon(Canvas& c, const Look& look) {
    c.rect({0.24f, 0.62f}, {0.76f, 1.1f}, look.color("shirtColor"), 0.16f);
    c.rect({0.44f, 0.5f}, {0.56f, 0.66f}, darker(look.color("skinColor"), 0.9f));
    c.circle({0.5f, 0.42f}, 0.17f, look.color("skinColor"));
    // The hair goes over the head but has to stay clear of the eyes: it reaches down to 0.39, and
    // they are at 0.44.
    c.ellipse({0.5f, 0.3f}, {0.18f, 0.09f}, look.color("hairColor"));
    if (look.flag("hat")) {
        c.rect({0.26f, 0.24f}, {0.74f, 0.28f}, look.color("hatColor"), 0.02f);
        c.rect({0.37f, 0.12f}, {0.63f, 0.26f}, look.color("hatColor"), 0.03f);
    }
    c.circle({0.44f, 0.44f}, 0.018f, {0.1f, 0.08f, 0.08f, 1});
    c.circle({0.56f, 0.44f}, 0.018f, {0.1f, 0.08f, 0.08f, 1});
}

}  // namespace

eng::Image itemIcon(ItemType type, const Look& look, glm::vec4 materialColor) {
    Canvas c(kIconSize);
    const glm::vec4 tile = look.color("iconBackground");
    c.rect({0.02f, 0.02f}, {0.98f, 0.98f}, darker(tile, 0.75f), 0.16f);
    c.rect({0.05f, 0.05f}, {0.95f, 0.95f}, tile, 0.14f);
    switch (type) {
        case ItemType::bow:
            bowIcon(c, look);
            break;
        case ItemType::arrow:
            arrowIcon(c, look);
            break;
        case ItemType::bowString:
            stringIcon(c, materialColor);
            break;
        case ItemType::quiver:
            quiverIcon(c, look);
            break;
        case ItemType::glove:
            gloveIcon(c, materialColor);
            break;
        case ItemType::character:
            characterIcon(c, look);
            break;
        case ItemType::None:
            break;
    }
    return c.image();
}

eng::Image optionIcon(ItemOptionType type, const Look& look) {
    Canvas c(kIconSize);
    const glm::vec4 fg = look.color("color");
    c.circle({0.5f, 0.5f}, 0.47f, darker(look.color("backColor"), 0.7f));
    c.circle({0.5f, 0.5f}, 0.43f, look.color("backColor"));
    switch (type) {
        case ItemOptionType::Range:  // an arrow flying far
            c.line({0.2f, 0.5f}, {0.72f, 0.5f}, 0.06f, fg);
            c.triangle({0.84f, 0.5f}, {0.68f, 0.38f}, {0.68f, 0.62f}, fg);
            for (float x : {0.2f, 0.32f, 0.44f})
                c.circle({x, 0.66f}, 0.025f, fg);
            break;
        case ItemOptionType::ShakeDecrease: {  // a shaky line that calms down
            std::vector<glm::vec2> wave;
            for (int i = 0; i <= 32; ++i) {
                const float t = static_cast<float>(i) / 32;
                // Three full waves (t * 6 pi) whose height shrinks with 1 - t from 0.16 to 0, so
                // the right end lies flat at y 0.5.
                wave.push_back({0.18f + 0.64f * t, 0.5f + 0.16f * (1 - t) * std::sin(t * 6 * kPi)});
            }
            c.polyline(wave, 0.05f, fg);
            break;
        }
        case ItemOptionType::WindDecrease:  // three gusts
            for (int k = 0; k < 3; ++k) {
                std::vector<glm::vec2> gust;
                // The gusts lie at y 0.33, 0.5 and 0.67, the middle one longer.
                const float y = 0.33f + 0.17f * static_cast<float>(k), len = k == 1 ? 0.56f : 0.44f;
                for (int i = 0; i <= 16; ++i) {
                    const float t = static_cast<float>(i) / 16;
                    gust.push_back({0.2f + len * t, y + 0.03f * std::sin(t * 2 * kPi)});
                }
                c.polyline(gust, 0.045f, fg);
                // The gust ends at (0.2 + len, y), as the sine is back at 0. The ring's centre is
                // one radius above that and 0.02 further on, so the curl grows out of the line's
                // end.
                c.ring({0.2f + len + 0.02f, y - 0.05f}, 0.05f, 0.04f, fg);
            }
            break;
        case ItemOptionType::BullsShot:  // rings around a hit centre
            c.ring({0.5f, 0.5f}, 0.28f, 0.06f, fg);
            c.ring({0.5f, 0.5f}, 0.16f, 0.06f, fg);
            c.circle({0.5f, 0.5f}, 0.06f, fg);
            break;
        case ItemOptionType::ExtendArrow:  // an arrow and a plus
            c.line({0.18f, 0.7f}, {0.56f, 0.32f}, 0.05f, fg);
            c.triangle({0.62f, 0.26f}, {0.48f, 0.3f}, {0.58f, 0.4f}, fg);
            c.line({0.72f, 0.58f}, {0.72f, 0.82f}, 0.07f, fg);
            c.line({0.6f, 0.7f}, {0.84f, 0.7f}, 0.07f, fg);
            break;
        case ItemOptionType::AimTimeExtend:  // a clock
            c.ring({0.5f, 0.52f}, 0.28f, 0.06f, fg);
            c.line({0.5f, 0.52f}, {0.5f, 0.34f}, 0.05f, fg);
            c.line({0.5f, 0.52f}, {0.64f, 0.6f}, 0.05f, fg);
            c.rect({0.44f, 0.14f}, {0.56f, 0.2f}, fg, 0.02f);
            break;
        case ItemOptionType::None:
            break;
    }
    return c.image();
}

}  // namespace game::art
