/*
 * Places, switches and layers scene objects, and finds points between them. Hierarchy work goes
 * through the object's transform: attaching sets local values under the new parent, and layer
 * changes walk down the children recursively.
 */
#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "game/core/VelaUtility.h"

namespace game {

namespace {

// Leaves the object of t itself alone; the caller sets that one first, which also checks the layer
// before any descendant is touched.
void setLayerBelow(eng::Transform& t, int layer) {
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        eng::GameObject& child = t.GetChild(i).gameObject();
        child.setLayer(layer);
        setLayerBelow(child.transform(), layer);
    }
}

}  // namespace

void VelaUtility::setToChild(eng::GameObject& obj, eng::GameObject* parent, bool setToParent) {
    setToChild(obj, parent, glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1), setToParent);
}

void VelaUtility::setToChild(eng::GameObject& obj, eng::GameObject* parent, glm::vec3 pos, glm::quat rot,
                             glm::vec3 scale, bool setToParent) {
    eng::Transform& t = obj.transform();
    // Must be read before the first SetParent, which replaces it.
    eng::Transform* former = t.parent();
    t.SetParent(parent ? &parent->transform() : nullptr, false);
    t.setLocalScale(scale);
    t.setLocalRotation(rot);
    t.setLocalPosition(pos);
    // Here the world placement is kept, unlike in the first SetParent, so the object stays where
    // the temporary parent put it.
    if (!setToParent) t.SetParent(former, true);
}

void VelaUtility::setActiveChild(eng::GameObject& obj, bool active) {
    for (const auto& child : obj.transform().childObjects())
        if (child) child->SetActive(active);
}

void VelaUtility::tabSelect(const std::vector<eng::Ref<eng::GameObject>>& list, int num) {
    // Entries are switched in list order, so going from tab 2 to tab 0 turns the new one on before
    // the old one goes off.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (eng::GameObject* o = list[i].get()) o->SetActive(static_cast<int>(i) == num);
}

void VelaUtility::ChangeLayersRecursively(eng::GameObject& obj, int layer) {
    obj.setLayer(layer);  // refuses a bad layer before anything changes
    setLayerBelow(obj.transform(), layer);
}

std::optional<eng::Delegate> VelaUtility::getDelegateVoid(eng::Component* component,
                                                          std::string_view methodName) {
    if (!component) return std::nullopt;
    return eng::getDelegate(*component, methodName);
}

void VelaUtility::posMatchXY(eng::Transform& source, const eng::Transform& target) {
    const glm::vec3 to = target.position();
    source.setPosition({to.x, to.y, source.position().z});
}

glm::vec3 VelaUtility::getHitPoint(glm::vec3 dealer, glm::vec3 suffer, float attackRadius) {
    // A NaN radius would fail both comparisons below and end up in the result.
    if (!std::isfinite(attackRadius))
        throw std::invalid_argument("getHitPoint: the attack radius must be finite, got " +
                                    std::to_string(attackRadius));
    const glm::vec3 way = suffer - dealer;
    const float distance = glm::length(way);
    // Together with the next test this leaves only radii strictly between 0 and the distance, so
    // the division never meets a zero distance. A radius of 4 over a distance of 10 goes 0.4 of
    // the way.
    if (attackRadius >= distance) return suffer;
    if (attackRadius <= 0) return dealer;
    return dealer + way * (attackRadius / distance);
}

}  // namespace game
