#pragma once
// A number drawn with digit meshes: numberMeshs holds the ten digits (objects whose MeshFilter
// carries the shape of 0 to 9), numberObject the slots, left to right. DisplayNumber puts the
// decimal digits of a number into the first slots and hides the rest.

#include <vector>

#include "engine/reflect/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Component.h"

namespace game {

class VelaMeshNumberArray : public eng::Component {
public:
    std::vector<eng::Ref<eng::MeshFilter>> numberMeshs;
    std::vector<eng::Ref<eng::GameObject>> numberObject;

    // A negative number, one with more digits than slots, or a digit without its mesh is a
    // std::invalid_argument naming it; nothing changes then.
    void DisplayNumber(int num);
};

void describe(eng::TypeBuilder<VelaMeshNumberArray>& t);

}  // namespace game
