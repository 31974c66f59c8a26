// People and hands: the third-person archer, the first-person arms and the glove.

#include "game/art/ItemModels.h"
#include "game/art/PartJson.h"

namespace game::art {

namespace {

json skin(const Look& look) {
    return paint(look.color("skinColor"), 0.15f);
}

json cloth(const Look& look, const char* key) {
    return textured(look.color(key), "builtin/noise", 3, 0.05f);
}

// The bow held at a hand: grip in the fist, limbs up and down.
json heldBow(const Look& bow, const Place& at) {
    json point = group("BowPoint", at);
    add(point, bowModel(bow));
    return point;
}

// A closed hand around a vertical grip (local y up, the fingers wrapping towards +z): a palm,
// four curled fingers whose knuckles make a row, and the thumb over them.
json fist(const std::string& name, const Look& look, const Place& at) {
    json hand = group(name, at);
    const json s = skin(look);
    add(hand, part("Palm", sphere(0.036f, 14), s, placed({-0.008f, 0, -0.004f}, {0, 0, 0}, {0.85f, 1.25f, 0.8f})));
    for (int i = 0; i < 4; ++i) {
        const float y = 0.03f - 0.02f * static_cast<float>(i);
        const float r = i == 3 ? 0.0085f : 0.0105f;  // the little finger is the thinnest
        add(hand, rod("Finger", {-0.026f, y, 0.004f}, {-0.004f, y, 0.03f}, r, s, 8));
        add(hand, rod("Finger Tip", {-0.004f, y, 0.03f}, {0.018f, y - 0.003f, 0.018f}, r * 0.95f, s, 8));
    }
    add(hand, rod("Thumb", {0.012f, 0.028f, -0.012f}, {0.026f, 0.042f, 0.022f}, 0.011f, s, 8));
    return hand;
}

}  // namespace

json characterModel(const Look& look, const Look& bow) {
    const float s = look.number("height") / 1.75f;  // the proportions are drawn for 1.75 m
    const float w = look.number("build");
    auto p = [s](float x, float y, float z) { return glm::vec3(x, y, z) * s; };
    json figure = group("Character");
    json body = group("Body");
    for (float side : {-1.0f, 1.0f}) {
        const char* leg = side < 0 ? "Left Leg" : "Right Leg";
        add(body, rod(leg, p(side * 0.09f * w, 0.06f, 0), p(side * 0.1f * w, 0.86f, 0), 0.065f * s * w,
                      cloth(look, "pantsColor")));
        add(body, part(side < 0 ? "Left Shoe" : "Right Shoe", box(p(0.11f * w, 0.07f, 0.24f)),
                       paint(look.color("shoeColor"), 0.3f), placed(p(side * 0.09f * w, 0.035f, 0.04f))));
    }
    add(body, part("Hips", box(p(0.3f * w, 0.14f, 0.2f)), cloth(look, "pantsColor"), placed(p(0, 0.9f, 0))));
    add(body, part("Belt", box(p(0.31f * w, 0.04f, 0.21f)), paint(look.color("shoeColor"), 0.4f),
                   placed(p(0, 0.98f, 0))));
    add(body,
        part("Torso", box(p(0.36f * w, 0.42f, 0.21f)), cloth(look, "shirtColor"), placed(p(0, 1.2f, 0))));
    add(body, part("Shoulders", cylinder(0.1f * s, 0.4f * s * w, 16), cloth(look, "shirtColor"),
                   placed(p(0, 1.38f, 0), {0, 0, 90})));
    add(body, rod("Neck", p(0, 1.4f, 0), p(0, 1.5f, 0), 0.045f * s, skin(look)));
    add(body, part("Head", sphere(0.11f * s, 20), skin(look), placed(p(0, 1.6f, 0))));
    add(body, part("Hair", sphere(0.115f * s, 20), cloth(look, "hairColor"),
                   placed(p(0, 1.63f, -0.015f), {0, 0, 0}, {1, 0.85f, 1})));
    for (float side : {-1.0f, 1.0f}) {
        add(body, part(side < 0 ? "Left Eye" : "Right Eye", sphere(0.014f * s, 8),
                       paint({0.08f, 0.07f, 0.07f, 1}), placed(p(side * 0.038f, 1.61f, 0.1f))));
    }
    if (look.flag("hat")) {
        add(body, part("Hat Brim", cylinder(0.19f * s, 0.015f * s, 24), cloth(look, "hatColor"),
                       placed(p(0, 1.7f, 0))));
        add(body,
            part("Hat", cylinder(0.1f * s, 0.1f * s, 20), cloth(look, "hatColor"), placed(p(0, 1.75f, 0))));
    }
    // Arms hang a little out from the body; the left hand holds the bow forward.
    const glm::vec3 leftHand = p(-0.32f * w, 0.95f, 0.12f);
    const glm::vec3 rightHand = p(0.3f * w, 0.92f, 0.02f);
    add(body, rod("Left Arm", p(-0.22f * w, 1.37f, 0), leftHand, 0.05f * s, cloth(look, "shirtColor")));
    add(body, rod("Right Arm", p(0.22f * w, 1.37f, 0), rightHand, 0.05f * s, cloth(look, "shirtColor")));
    add(body, part("Left Hand", sphere(0.05f * s, 12), skin(look), placed(leftHand)));
    add(body, part("Right Hand", sphere(0.05f * s, 12), skin(look), placed(rightHand)));
    add(figure, std::move(body));
    add(figure, heldBow(bow, placed(leftHand, {0, 0, 0}, glm::vec3(s * 0.9f))));
    add(figure, group("QuiverPoint", placed(p(0.12f, 1.2f, -0.16f), {0, 0, -20})));
    return figure;
}

json firstPersonModel(const Look& look, const Look& bow) {
    // The bow held out at arm's length to the left and canted, the drawing hand low at the
    // right, as an archer sees them before the draw.
    json arms = group("First Person");
    const glm::vec3 leftHand{-0.32f, -0.2f, 1.1f};
    const glm::vec3 rightHand{0.16f, -0.34f, 0.62f};
    add(arms, rod("Left Arm", {-0.6f, -0.7f, 0.45f}, leftHand - glm::vec3(0, 0.01f, 0.04f), 0.05f,
                  cloth(look, "shirtColor")));
    add(arms, rod("Right Arm", {0.32f, -0.62f, 0.25f}, rightHand - glm::vec3(0.01f, 0.01f, 0.04f), 0.05f,
                  cloth(look, "shirtColor")));
    // The bow hand closed round the grip; the drawing hand hooked, its knuckles to the string.
    add(arms, fist("Left Hand", look, placed(leftHand, {0, 20, -14}, glm::vec3(1.7f))));
    add(arms, fist("Right Hand", look, placed(rightHand, {0, -60, 80}, glm::vec3(1.5f))));
    add(arms, heldBow(bow, placed(leftHand, {0, 0, -14}, glm::vec3(0.75f))));
    return arms;
}

json gloveModel(const Look& look, const std::string& gloveMaterial) {
    const float s = look.number("size");
    json glove = group("Glove", placed({0, 0, 0}, {0, 0, 0}, glm::vec3(s)));
    const json m = material(gloveMaterial);
    add(glove, part("Cuff", cylinder(0.045f, 0.06f, 18), m, placed({0, 0.03f, 0}, {0, 0, 0}, {1, 1, 0.7f})));
    add(glove, part("Palm", box({0.085f, 0.09f, 0.03f}), m, placed({0, 0.105f, 0})));
    const float lengths[] = {0.07f, 0.08f, 0.075f, 0.06f};
    for (int i = 0; i < 4; ++i) {
        const float x = -0.032f + 0.0213f * static_cast<float>(i);
        const float l = lengths[i];
        add(glove, rod("Finger", {x, 0.15f, 0}, {x * 1.15f, 0.15f + l, 0}, 0.0095f, m, 10));
    }
    add(glove, rod("Thumb", {0.04f, 0.08f, 0}, {0.08f, 0.13f, -0.01f}, 0.011f, m, 10));
    return glove;
}

}  // namespace game::art
