#pragma once
// Objects that hold a world pose whatever their parents do: VelaWorldRotFix keeps a world
// rotation; VelaWorldScaleFix keeps the world scale it was made with, correcting the local
// scale once it has drifted past tolerence; VelaFlipObject shows its made-with rotation, or
// that turned half round flipAxis while its position is past `offset` on testAxis.

#include <glm/vec3.hpp>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaWorldRotFix : public eng::Component {
public:
    glm::vec3 rot{0, 0, 0};  // Euler degrees

protected:
    void onEnable() override { apply(); }
    void onUpdate() override { apply(); }

private:
    void apply();
};

class VelaWorldScaleFix : public eng::Component {
public:
    float tolerence = 0.001f;
    glm::vec3 worldScale{1, 1, 1};

protected:
    void onCreate() override;
    void onUpdate() override;
};

class VelaFlipObject : public eng::Component {
public:
    int flipAxis = 1;  // 0 x, 1 y, 2 z
    int testAxis = 0;
    float offset = 0;
    bool isGreater = true;
    glm::vec3 originalRot{0, 0, 0};

protected:
    void onCreate() override;
    void onUpdate() override;
};

void describe(eng::TypeBuilder<VelaWorldRotFix>& t);
void describe(eng::TypeBuilder<VelaWorldScaleFix>& t);
void describe(eng::TypeBuilder<VelaFlipObject>& t);

}  // namespace game
