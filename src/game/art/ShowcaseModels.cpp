// The shop's preview: a round stand with a turntable on it, and the item set on the turntable
// so that it shows its side to a viewer looking along +z.

#include "game/art/ItemModels.h"
#include "game/art/PartJson.h"

namespace game::art {

namespace {

// Where each kind of item sits on the turntable, and how large.
Place itemPlace(ItemType type) {
    switch (type) {
        case ItemType::bow:
        case ItemType::bowString:
            return placed({0, 0.42f, 0}, {0, 90, 0}, glm::vec3(0.55f));
        case ItemType::arrow:
            return placed({-0.29f, 0.19f, 0}, {-20, 90, 0}, glm::vec3(0.8f));
        case ItemType::quiver:
            return placed({0, 0.3f, 0}, {12, 30, 0});
        case ItemType::glove:
            return placed({0, 0.06f, 0}, {0, 180, 0}, glm::vec3(2.6f));
        case ItemType::character:
            return placed({0, 0, 0}, {0, 180, 0}, glm::vec3(0.42f));
        case ItemType::None:
            break;
    }
    return {};
}

}  // namespace

json showcaseOf(const std::string& name, ItemType type, json model, const Look& stand) {
    json root = group(name);
    add(root, part("Stand", cylinder(0.34f, 0.06f, 40), paint(stand.color("standColor"), 0.3f),
                   placed({0, 0.03f, 0})));
    add(root, part("Stand Trim", cylinder(0.345f, 0.012f, 40), paint(stand.color("trimColor"), 0.7f),
                   placed({0, 0.055f, 0})));
    json turntable = group("Turntable", placed({0, 0.062f, 0}));
    add(turntable,
        part("Top", cylinder(0.3f, 0.01f, 40), paint(stand.color("topColor"), 0.2f), placed({0, 0.005f, 0})));
    if (type == ItemType::arrow || type == ItemType::bow || type == ItemType::bowString)
        add(turntable, rod("Post", {0, 0.01f, 0}, {0, type == ItemType::arrow ? 0.28f : 0.42f, 0}, 0.008f,
                           paint(stand.color("trimColor"), 0.7f)));
    Place at = itemPlace(type);
    json item = group("Item", at);
    add(item, std::move(model));
    add(turntable, std::move(item));
    add(root, std::move(turntable));
    return root;
}

}  // namespace game::art
