// The bow: two limbs bent as one arc, a grip, tips and the string across the tips.

#include <cmath>

#include "game/art/ItemModels.h"
#include "game/art/PartJson.h"

namespace game::art {

namespace {

constexpr float kPi = 3.14159265f;

json bowWith(const Look& look, json stringPaint, float stringRadius) {
    const float chord = look.number("length");
    const float bend = look.number("bend");
    // The look gives the angle of the whole arc in degrees, so dividing by 360 instead of 180
    // yields half of it in radians. A bend of 60 gives half = 0.524, a radius equal to the chord
    // and a sag of 0.134 chords. The bend must not be 0, as the radius divides by the sine of
    // half.
    const float half = bend * kPi / 360;
    const float radius = chord / (2 * std::sin(half));
    const float sag = radius * (1 - std::cos(half));  // how far the tips lie behind the grip
    const float thickness = look.number("thickness");

    json limbs =
        look.text("limbTexture").empty()
            ? paint(look.color("limbColor"), look.number("glossiness"))
            : textured(look.color("limbColor"), look.text("limbTexture"), 1, look.number("glossiness"));
    // Overrides the single repeat passed to textured with 1 by 4; plain paint gets no texture
    // scale.
    if (!look.text("limbTexture").empty()) limbs["mainTextureScale"] = json::array({1, 4});

    // Built with +x forward, as the arc bends, then turned so that +z is forward.
    json model = group("Model", placed({0, 0, 0}, {0, -90, 0}));
    add(model, part("Limbs", arc(radius, bend, thickness, 48), limbs));
    add(model, part("Grip", cylinder(thickness * 1.3f, 0.15f, 16), paint(look.color("gripColor"), 0.2f),
                    placed({0.004f, 0, 0})));
    add(model, part("Rest", box({0.03f, 0.012f, 0.012f}), paint(look.color("tipColor")),
                    placed({0.02f, 0.085f, 0})));
    for (float side : {1.0f, -1.0f}) {
        // The arc passes through the origin, so both tips lie sag behind it, half a chord up and
        // down.
        const glm::vec3 tip{-sag, side * chord / 2, 0};
        if (look.flag("cams"))
            add(model, part(side > 0 ? "Cam Top" : "Cam Bottom", cylinder(0.035f, 0.012f, 20),
                            paint(look.color("tipColor"), 0.7f), placed(tip, {90, 0, 0})));
        else
            add(model, part(side > 0 ? "Tip Top" : "Tip Bottom", sphere(thickness * 0.9f, 10),
                            paint(look.color("tipColor"), 0.5f), placed(tip)));
    }
    // One chord long and centred at the tips' x, so it ends at both tips whatever the bend.
    add(model,
        part("String", cylinder(stringRadius, chord, 6), std::move(stringPaint), placed({-sag, 0, 0})));

    json bow = group("Bow");
    add(bow, std::move(model));
    return bow;
}

}  // namespace

json bowModel(const Look& look) {
    return bowWith(look, paint(look.color("stringColor")), 0.0022f);
}

json bowModel(const Look& look, const std::string& stringMaterial) {
    return bowWith(look, material(stringMaterial), 0.004f);
}

}  // namespace game::art
