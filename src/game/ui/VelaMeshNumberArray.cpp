/*
 * Shows a whole number by handing digit meshes to slot objects. DisplayNumber runs in two passes:
 * it checks the sign, the slot count and the needed meshes, and then changes the slots, so a
 * refused number leaves the earlier one on display.
 */
#include "game/ui/VelaMeshNumberArray.h"

#include <stdexcept>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

void VelaMeshNumberArray::DisplayNumber(int num) {
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument(gameObject().name() + ": cannot show " + std::to_string(num) + ": " + why);
    };
    if (num < 0) fail("the digits have no minus sign");
    const std::string digits = std::to_string(num);
    if (digits.size() > numberObject.size())
        fail("only " + std::to_string(numberObject.size()) + " digit slots");
    for (char c : digits) {
        const auto d = static_cast<std::size_t>(c - '0');
        // Digits are checked by value, so 101 needs just the meshes at 0 and 1; the other entries
        // may be empty.
        if (d >= numberMeshs.size() || !numberMeshs[d]) fail(std::string("no mesh for the digit ") + c);
    }
    for (std::size_t i = 0; i < numberObject.size(); ++i) {
        eng::GameObject* slot = numberObject[i].get();
        // An unset slot still uses up its digit: with the middle of three slots unset, 123 shows 1
        // and 3.
        if (!slot) continue;
        slot->SetActive(i < digits.size());
        if (i >= digits.size()) continue;
        auto* filter = slot->GetComponent<eng::MeshFilter>();
        if (!filter) filter = &slot->AddComponent<eng::MeshFilter>();
        filter->setMesh(numberMeshs[static_cast<std::size_t>(digits[i] - '0')]->mesh());
    }
}

void describe(eng::TypeBuilder<VelaMeshNumberArray>& t) {
    t.name("VelaMeshNumberArray");
    t.field("numberMeshs", &VelaMeshNumberArray::numberMeshs);
    t.field("numberObject", &VelaMeshNumberArray::numberObject);
    t.method("DisplayNumber", &VelaMeshNumberArray::DisplayNumber);
}

}  // namespace game
