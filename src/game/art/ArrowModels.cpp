// Arrows (shaft, head, vanes, nock and crest band) and the quiver that holds them.

#include <cmath>

#include "engine/base/Errors.h"

#include "game/art/ItemModels.h"
#include "game/art/PartJson.h"

namespace game::art {

namespace {

// Builds the head beyond `at`, the shaft's far end on the z axis. The cones are turned 90 degrees
// about x to lie along the shaft and moved out by half their length: with a headLength of 0.1 the
// broad blade is 0.13 long and sits 0.065 past the end.
json head(const Look& look, float at) {
    const std::string style = look.text("headStyle");
    const float length = look.number("headLength");
    const float radius = look.number("headRadius");
    json p = paint(look.color("headColor"), 0.8f);
    // Opaque black stands for no glow and leaves the emission out. A three-channel [0, 0, 0]
    // matches too, since its alpha is read as 1.
    if (look.color("headGlow") != glm::vec4(0, 0, 0, 1)) p["emissionColor"] = rgba(look.color("headGlow"));
    if (style == "broad")  // a flat four-sided blade
        return part("Head", cone(radius * 2.2f, length * 1.3f, 4), p,
                    placed({0, 0, at + length * 0.65f}, {90, 0, 0}, {1, 1, 0.22f}));
    // The sphere is centred on the shaft's end and stretched along z until its half-length equals
    // headLength, so only its front half shows as the tip.
    if (style == "bullet")
        return part("Head", sphere(radius, 12), p, placed({0, 0, at}, {0, 0, 0}, {1, 1, length / radius}));
    if (style != "point")
        throw eng::DataError(look.where() + ": headStyle: \"" + style + "\" is none of point, broad, bullet");
    return part("Head", cone(radius, length, 12), p, placed({0, 0, at + length / 2}, {90, 0, 0}));
}

}  // namespace

// The arrow lies along +z with its nock at 0 and its shaft ending at `length`, where the head
// begins. quiverModel relies on this direction to stand arrows tip down.
json arrowModel(const Look& look) {
    const float length = look.number("length");
    const float r = look.number("shaftRadius");
    json arrow = group("Arrow");
    add(arrow,
        part("Shaft", cylinder(r, length, 10), textured(look.color("shaftColor"), "builtin/wood", 1, 0.2f),
             placed({0, 0, length / 2}, {90, 0, 0})));
    add(arrow, head(look, length));
    add(arrow, part("Nock", cylinder(r * 1.4f, 0.014f, 10), paint(look.color("nockColor"), 0.4f),
                    placed({0, 0, 0.007f}, {90, 0, 0})));

    const float vane = look.number("fletchLength");
    const float height = look.number("fletchHeight");
    // Distance from the nock end to the vanes. With a fletchLength of 0.1 they cover 0.025 to
    // 0.125, and the band, centred at 0.155 and 0.03 long, starts 0.015 after them.
    const float from = 0.025f;
    add(arrow, part("Band", cylinder(r * 1.15f, 0.03f, 10), paint(look.color("bandColor")),
                    placed({0, 0, from + vane + 0.03f}, {90, 0, 0})));
    for (int i = 0; i < 3; ++i) {
        const float degrees = 120.0f * static_cast<float>(i);
        const float a = degrees * 3.14159265f / 180;
        // Half the vane's height beyond the shaft radius puts its inner edge on the shaft's
        // surface. The offset (-sin, cos) is the up direction turned by the same angle as the box,
        // so each vane points straight outward.
        const float d = r + height / 2;
        add(arrow, part(i == 0 ? "Cock Vane" : "Vane", box({0.0015f, height, vane}),
                        paint(look.color(i == 0 ? "cockColor" : "fletchColor")),
                        placed({-std::sin(a) * d, std::cos(a) * d, from + vane / 2}, {0, 0, degrees})));
    }
    return arrow;
}

// The quiver stands along y, centred on the origin, so its bottom is at -h/2 and its opening at
// h/2; the trim and the arrows are placed from those two heights.
json quiverModel(const Look& look, const Look& arrowLook) {
    const float h = look.number("height");
    const float r = look.number("radius");
    json quiver = group("Quiver");
    add(quiver,
        part("Body", cylinder(r, h, 20), textured(look.color("bodyColor"), "builtin/noise", 2, 0.15f)));
    add(quiver, part("Base", cylinder(r * 1.08f, 0.04f, 20), paint(look.color("trimColor"), 0.3f),
                     placed({0, -h / 2 + 0.02f, 0})));
    add(quiver, part("Rim", cylinder(r * 1.1f, 0.035f, 20), paint(look.color("trimColor"), 0.3f),
                     placed({0, h / 2 - 0.0175f, 0})));
    add(quiver, part("Band", cylinder(r * 1.04f, 0.03f, 20), paint(look.color("trimColor"), 0.3f),
                     placed({0, -h * 0.1f, 0})));
    add(quiver, part("Strap", box({0.03f, h * 0.9f, 0.008f}), paint(look.color("strapColor")),
                     placed({0, 0, -r - 0.004f})));

    // Arrows standing tip down, their vanes above the rim, spread over the opening.
    const int count = look.count("arrowCount");
    const float arrowLength = h + 0.16f;
    json arrows = group("Arrows");
    for (int i = 0; i < count; ++i) {
        const float a = 2.39996f * static_cast<float>(i);  // the golden angle spreads them evenly
        // The square root gives each arrow about the same area of the opening. With four arrows
        // the distances run from 0.21 r to 0.56 r, inside the wall. A count of 0 skips the loop,
        // so nothing is divided by it.
        const float d = r * 0.6f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        json one = arrowModel(arrowLook);
        one["name"] = "Arrow";
        // Turning 90 degrees about x points the arrow down from its nock. For h = 0.5, arrowLength
        // is 0.66 and the nock is at y = 0.43, which is 0.18 above the opening, with the shaft
        // ending 0.02 above the bottom. The uniform scale brings the shaft, not counting the head,
        // to arrowLength.
        one["transform"] = {
            {"localPosition", vec({std::cos(a) * d, arrowLength - h / 2 + 0.02f, std::sin(a) * d})},
            {"localEulerAngles", vec({90, static_cast<float>(i) * 37.0f, 0})},
            {"localScale", vec(glm::vec3(arrowLength / arrowLook.number("length")))}};
        add(arrows, std::move(one));
    }
    add(quiver, std::move(arrows));
    return quiver;
}

}  // namespace game::art
