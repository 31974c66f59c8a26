/*
 * Assembles a background's scenery as one JSON tree of parts, group by group: ground and lane,
 * hills, mountains, trees, rocks. All random values are drawn in turn from one ArtRandom made from
 * the name and the look's seed, so adding, removing or reordering a draw shifts what every later
 * group gets. Trees and rocks take their places from offLane, which keeps them out of the shooting
 * lane.
 */
#include "game/art/FieldModels.h"

#include <cmath>

#include "engine/base/Errors.h"
#include "game/art/ArtRandom.h"
#include "game/art/PartJson.h"

namespace game::art {

namespace {

constexpr float kClearLaneHalfWidth = 14;
constexpr float kClearLaneLength = 130;

json pine(const Look& look, float size) {
    json tree = group("Pine");
    add(tree, part("Trunk", cylinder(0.2f, 2.4f, 8), textured(look.color("trunkColor"), "builtin/wood", 1),
                   placed({0, 1.2f, 0})));
    // Three cones, each smaller and higher than the last, overlapping so that no trunk shows
    // between them: they span heights 0.6 to 3.8, 2.55 to 5.25 and 4.5 to 6.7 before scaling.
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        add(tree,
            part("Needles", cone(2.2f - 0.55f * f, 3.2f - 0.5f * f, 9),
                 paint(look.color(i % 2 ? "leafColor2" : "leafColor")), placed({0, 2.2f + 1.7f * f, 0})));
    }
    tree["transform"] = {{"localScale", vec(glm::vec3(size))}};
    return tree;
}

json roundTree(const Look& look, float size, ArtRandom& random) {
    json tree = group("Tree");
    add(tree, part("Trunk", cylinder(0.25f, 3.2f, 8), textured(look.color("trunkColor"), "builtin/wood", 1),
                   placed({0, 1.6f, 0})));
    for (int i = 0; i < 3; ++i) {
        // The braces matter: they fix the draws to left-to-right order, which function arguments
        // in parentheses would not.
        const glm::vec3 at{random.between(-0.9f, 0.9f), 3.8f + random.between(0, 1.2f),
                           random.between(-0.9f, 0.9f)};
        add(tree,
            part("Leaves", sphere(random.between(1.4f, 2.0f), 12),
                 textured(look.color(i % 2 ? "leafColor2" : "leafColor"), "builtin/noise", 1), placed(at)));
    }
    tree["transform"] = {{"localScale", vec(glm::vec3(size))}};
    return tree;
}

json cactus(const Look& look, float size) {
    json plant = group("Cactus");
    const json green = paint(look.color("leafColor"), 0.1f);
    add(plant, part("Stem", cylinder(0.32f, 4, 10), green, placed({0, 2, 0})));
    add(plant, part("Top", sphere(0.32f, 10), green, placed({0, 4, 0})));
    // Each arm is a nearly level rod and an upright one that starts 0.1 below the first one's end,
    // so the elbow has no gap.
    add(plant, rod("Arm", {0.2f, 1.8f, 0}, {0.9f, 1.9f, 0}, 0.2f, green, 8));
    add(plant, rod("Arm", {0.9f, 1.8f, 0}, {0.9f, 3.0f, 0}, 0.2f, green, 8));
    add(plant, rod("Arm", {-0.2f, 2.4f, 0}, {-0.75f, 2.5f, 0}, 0.17f, green, 8));
    add(plant, rod("Arm", {-0.75f, 2.4f, 0}, {-0.75f, 3.3f, 0}, 0.17f, green, 8));
    plant["transform"] = {{"localScale", vec(glm::vec3(size))}};
    return plant;
}

// A place beside or far behind the lane.
glm::vec3 offLane(ArtRandom& random, float width, float from, float to) {
    // Draws again until the point is clear, so the ranges must reach beyond the half width or the
    // lane's length, or this never ends. Only the point itself is tested; a tree's crown may reach
    // further in.
    for (;;) {
        glm::vec3 p{random.between(-width, width), 0, random.between(from, to)};
        if (std::abs(p.x) > kClearLaneHalfWidth || p.z > kClearLaneLength) return p;
    }
}

}  // namespace

json fieldModel(const std::string& name, const Look& look) {
    ArtRandom random(name, static_cast<std::uint64_t>(look.count("seed")));
    json field = group(name);
    add(field, part("Ground", plane(900, 900, 8),
                    textured(look.color("groundColor"), look.text("groundTexture"), 300)));
    json lane = textured(look.color("laneColor"), look.text("groundTexture"), 1);
    // About 2.7 by 2.5 m a repeat on the 8 by 100 m lane, close to the ground's 3 m, so the grain
    // matches.
    lane["mainTextureScale"] = json::array({3, 40});
    // Lifted 4 mm off the ground, and the shooting line a little more, since surfaces at the same
    // height would flicker.
    add(field, part("Lane", plane(8, 100, 4), lane, placed({0, 0.004f, 50})));
    add(field, part("Shooting Line", box({8, 0.01f, 0.08f}), paint({0.95f, 0.95f, 0.92f, 1}),
                    placed({0, 0.006f, 0.6f})));

    json hills = group("Hills");
    for (int i = 0, n = look.count("hillCount"); i < n; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const glm::vec3 at{side * random.between(45, 140), 0, random.between(60, 300)};
        const glm::vec3 size{random.between(30, 60), random.between(6, 16) * look.number("hilliness"),
                             random.between(25, 45)};
        add(hills,
            part("Hill", sphere(1, 20), textured(look.color("hillColor"), look.text("groundTexture"), 20),
                 placed(at, {0, random.between(0, 180), 0}, size)));
    }
    add(field, std::move(hills));

    json mountains = group("Backdrop");
    for (int i = 0, n = look.count("mountainCount"); i < n; ++i) {
        // Each mountain has its own slot of the 840 m width and stays in the slot's middle part,
        // so they spread without bunching. With n = 4 the slots are 210 m wide and the first
        // mountain lands between -378 and -252.
        const float x =
            -420 + 840 * (static_cast<float>(i) + random.between(0.2f, 0.8f)) / static_cast<float>(n);
        const float r = random.between(70, 130);
        const float h = random.between(0.5f, 1.0f) * look.number("mountainHeight");
        const glm::vec3 at{x, 0, random.between(360, 460)};
        add(mountains, part("Mountain", cone(r, h, 7), paint(look.color("mountainColor")),
                            placed(at + glm::vec3(0, h / 2, 0))));
        // The cap has the mountain's own slope and is its top 32 percent raised by 0.3 m, so it
        // lies just outside the rock. For h = 50 it runs from 34.3 to 50.3.
        if (look.flag("snow"))
            add(mountains, part("Snow", cone(r * 0.32f, h * 0.32f, 7), paint(look.color("snowColor"), 0.3f),
                                placed(at + glm::vec3(0, h * 0.84f + 0.3f, 0))));
    }
    add(field, std::move(mountains));

    const std::string style = look.text("treeStyle");
    // Checked before the loop, so a wrong style fails even with no trees, and the last branch
    // below can only mean cactus.
    if (style != "pine" && style != "round" && style != "cactus")
        throw eng::DataError(look.where() + ": treeStyle: \"" + style + "\" is none of pine, round, cactus");
    json trees = group("Trees");
    for (int i = 0, n = look.count("treeCount"); i < n; ++i) {
        const glm::vec3 at = offLane(random, 90, -10, 240);
        const float size = random.between(0.75f, 1.35f);
        json tree = style == "pine"    ? pine(look, size)
                    : style == "round" ? roundTree(look, size, random)
                                       : cactus(look, size);
        // Set key by key, because the builder has already put the scale into this transform and
        // assigning a whole new one would lose it.
        tree["transform"]["localPosition"] = vec(at);
        tree["transform"]["localEulerAngles"] = vec({0, random.between(0, 360), 0});
        add(trees, std::move(tree));
    }
    add(field, std::move(trees));

    json rocks = group("Rocks");
    for (int i = 0, n = look.count("rockCount"); i < n; ++i) {
        // The centre lies at ground level, so the lower half of each rock is buried.
        const glm::vec3 at = offLane(random, 40, 2, 150);
        const float s = random.between(0.4f, 1.6f);
        add(rocks,
            part("Rock", sphere(1, 7), textured(look.color("rockColor"), "builtin/noise", 1),
                 placed(at, {random.between(0, 30), random.between(0, 360), 0}, {s * 1.3f, s * 0.6f, s})));
    }
    add(field, std::move(rocks));
    return field;
}

}  // namespace game::art
