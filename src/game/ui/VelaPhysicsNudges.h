#pragma once
// Nudges for the rigid body on the own object. Drags below 0 mean "leave as it is".
// VelaAddDrag: initial drags when enabled; then, once the object reaches the set coordinates
// on every axis used (within `tolerance`, local or world), the later drags, once.
// VelaAddDragByTime: initial drags when enabled, the later ones once `time` seconds are over.
// VelaAddVelocity: a push of `power` when enabled (after stopping the body when
// initVelocity), and with `everyframe` a steady push of power per second; in the body's own
// axes when isLocal.

#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaAddDrag : public eng::Component {
public:
    float initDrag = -1;
    float initAngularDrag = -1;
    float drag = -1;
    float angularDrag = -1;
    bool isLocal = false;
    bool useX = false;
    bool useY = false;
    bool useZ = false;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float tolerance = 0.1f;
    bool armed = false;

protected:
    void onEnable() override;
    void onUpdate() override;
};

class VelaAddDragByTime : public eng::Component {
public:
    float initDrag = -1;
    float initAngularDrag = -1;
    float drag = -1;
    float angularDrag = -1;
    float time = 0;
    float deadline = 0;
    bool waiting = false;

protected:
    void onEnable() override;
    void onUpdate() override;
};

class VelaAddVelocity : public eng::Component {
public:
    bool initVelocity = false;
    bool isLocal = false;
    glm::vec3 power{0, 0, 0};
    bool everyframe = false;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void push(eng::Rigidbody& body, glm::vec3 force) const;
};

void describe(eng::TypeBuilder<VelaAddDrag>& t);
void describe(eng::TypeBuilder<VelaAddDragByTime>& t);
void describe(eng::TypeBuilder<VelaAddVelocity>& t);

}  // namespace game
