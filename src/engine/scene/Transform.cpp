/*
 * Stores an object's placement relative to its parent and works out world values on demand by
 * walking up the parents, so moving a parent needs no update of its children. World setters
 * convert their argument to local values and store those. The hierarchy is linked both ways: a
 * transform knows its parent and stands in that parent's child list, or in the scene's root list
 * when it has none. Setters refuse non-finite input before writing, as one bad value would reach
 * the world values of all descendants.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// Serves as the zero limit for squared lengths, where it means a length of 1e-6, and for single
// scale factors.
constexpr float kTiny = 1e-12f;

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const glm::quat& q) {
    return std::isfinite(q.w) && finite(glm::vec3(q.x, q.y, q.z));
}

// a / b per axis, 0 where b is zero.
glm::vec3 divideOrZero(glm::vec3 a, glm::vec3 b) {
    glm::vec3 r(0);
    for (int i = 0; i < 3; ++i)
        if (std::abs(b[i]) > kTiny) r[i] = a[i] / b[i];
    return r;
}

}  // namespace

// Reparenting calls this for the object that moves and for its new parent, so neither end of a
// link is changed during destruction.
void Transform::checkCanChange(const char* what) const {
    if (gameObject().destroying_)
        throw std::logic_error(std::string(what) + ": '" + gameObject().name() + "' is being destroyed");
}

// ---- local values

void Transform::setLocalPosition(glm::vec3 p) {
    if (!finite(p)) throw std::invalid_argument("position of '" + gameObject().name() + "' must be finite");
    localPosition_ = p;
}

void Transform::setLocalRotation(glm::quat q) {
    // The dot product is the squared length; a quaternion near zero has no direction to normalize.
    // Other lengths are accepted and scaled to one.
    if (!finite(q) || glm::dot(q, q) < kTiny)
        throw std::invalid_argument("rotation of '" + gameObject().name() +
                                    "' must be a finite, non-zero quaternion");
    localRotation_ = glm::normalize(q);
}

void Transform::setLocalScale(glm::vec3 s) {
    // Zero and negative scales are allowed; divideOrZero handles the zero case when points are
    // taken back to local space.
    if (!finite(s)) throw std::invalid_argument("scale of '" + gameObject().name() + "' must be finite");
    localScale_ = s;
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    if (!finite(degrees))
        throw std::invalid_argument("angles of '" + gameObject().name() + "' must be finite");
    localRotation_ = quatFromEuler(degrees);
}

// ---- world values

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 p) {
    if (!finite(p)) throw std::invalid_argument("position of '" + gameObject().name() + "' must be finite");
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        q = t->localRotation_ * q;
    return q;
}

void Transform::setRotation(glm::quat q) {
    if (!finite(q) || glm::dot(q, q) < kTiny)
        throw std::invalid_argument("rotation of '" + gameObject().name() +
                                    "' must be a finite, non-zero quaternion");
    q = glm::normalize(q);
    // World rotation is parent times local, so local is the parent's inverse times world.
    // Normalizing again removes the rounding error of the product.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    if (!finite(degrees))
        throw std::invalid_argument("angles of '" + gameObject().name() + "' must be finite");
    setRotation(quatFromEuler(degrees));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from the right: scale, then rotate, then move, the same order as in TransformPoint.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// The world scale along axis i is s_i * k_i, where k_i measures how much the parents stretch
// this object's axis i, read back along its world axis i.
namespace {
// The object's own scale is left out, so setLossyScale can divide by the result. Under a parent
// scaled (2, 1, 1), a child turned 90 degrees about z has its x axis along the parent's y, which
// gives k = (1, 2, 1).
glm::vec3 parentStretch(const Transform& t) {
    if (!t.parent()) return glm::vec3(1);
    const glm::mat3 parentWorld(t.parent()->localToWorldMatrix());
    const glm::mat3 local = glm::mat3_cast(t.localRotation());
    const glm::mat3 world = glm::mat3_cast(t.rotation());
    glm::vec3 k;
    for (int i = 0; i < 3; ++i)
        k[i] = glm::dot(world[i], parentWorld * local[i]);
    return k;
}
}  // namespace

glm::vec3 Transform::lossyScale() const {
    return localScale_ * parentStretch(*this);
}

void Transform::setLossyScale(glm::vec3 s) {
    if (!finite(s)) throw std::invalid_argument("scale of '" + gameObject().name() + "' must be finite");
    const glm::vec3 k = parentStretch(*this);
    // An axis that the parents flatten to nothing keeps its local scale, since no value could
    // produce the wanted one.
    for (int i = 0; i < 3; ++i)
        if (std::abs(k[i]) > kTiny) localScale_[i] = s[i] / k[i];
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * (t->localScale_ * p);
    return p;
}

// Recursion reaches the root first, then each level on the way back undoes move, rotation and
// scale in that order. Under a root at (10, 0, 0) with scale 2, world x = 14 becomes (14 - 10) / 2
// = 2. An axis with zero scale yields 0.
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    if (parent_) p = parent_->InverseTransformPoint(p);
    return divideOrZero(glm::inverse(localRotation_) * (p - localPosition_), localScale_);
}

// Turns the object so that its local +z points at the world point, with +y as near to worldUp as
// that allows. A worldUp of about zero length is replaced by +y.
void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    if (!finite(worldPoint) || !finite(worldUp))
        throw std::invalid_argument("LookAt of '" + gameObject().name() + "' needs finite vectors");
    const glm::vec3 dir = worldPoint - position();
    if (glm::dot(dir, dir) < kTiny) return;  // looking at itself: no direction to turn to
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up = glm::dot(worldUp, worldUp) < kTiny ? glm::vec3(0, 1, 0) : glm::normalize(worldUp);
    // For unit vectors the cross product's length is the sine of the angle between them; near zero
    // it could not be normalized below.
    if (glm::length(glm::cross(up, f)) < 1e-6f) {
        // Up along the view: take the world axis that lies most across it.
        const glm::vec3 a = glm::abs(f);
        // Picks the axis with the smallest share in the view. Looking along (0, 1, 0), x and z tie
        // and the choice falls through to z.
        up = a.x < a.y && a.x < a.z ? glm::vec3(1, 0, 0)
             : a.y < a.z            ? glm::vec3(0, 1, 0)
                                    : glm::vec3(0, 0, 1);
    }
    // The order of the cross products keeps the basis right-handed: with f = +z and up = +y, r is
    // +x and u is +y, which is no rotation at all.
    const glm::vec3 r = glm::normalize(glm::cross(up, f));
    const glm::vec3 u = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

// ---- hierarchy

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

// The walk starts at the object itself, so a transform counts as its own child. SetParent relies
// on this to refuse both itself and its descendants as parent, which would close a loop.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Gives the live list that holds this transform, chosen by the current parent_. After a change of
// parent it must be asked for again.
std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The same parent is a no-op: the sibling order stays and the world is not notified.
    if (parent == parent_) return;
    checkCanChange("SetParent");
    if (parent) {
        if (parent->IsChildOf(*this))
            throw std::invalid_argument("SetParent: '" + parent->gameObject().name() + "' is '" +
                                        gameObject().name() + "' or one of its descendants");
        parent->checkCanChange("SetParent");
    }
    // World values are read while the old parent is still linked; after the relink they would
    // already be worked out through the new one.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    // This list belongs to the old parent. The second siblings() call comes after parent_ is set
    // and so names the new list, where the object goes last.
    auto& from = siblings();
    from.erase(std::find(from.begin(), from.end(), this));
    parent_ = parent;
    siblings().push_back(this);

    if (worldPositionStays) {
        // Rotation must precede scale, because parentStretch measures along the axes of the local
        // rotation just set.
        setRotation(worldRotation);
        setPosition(worldPosition);
        setLossyScale(worldScale);
    }
    gameObject().world_->hierarchyChanged(gameObject());
}

std::vector<Ref<GameObject>> Transform::childObjects() const {
    std::vector<Ref<GameObject>> out;
    out.reserve(children_.size());
    for (Transform* c : children_)
        out.emplace_back(&c->gameObject());
    return out;
}

Transform& Transform::GetChild(std::size_t i) const {
    if (i >= children_.size())
        throw std::out_of_range("'" + gameObject().name() + "' has " + std::to_string(children_.size()) +
                                " children, asked for " + std::to_string(i));
    return *children_[i];
}

// Each name takes the first match on its level, without going back: for "a/b" with two children
// named a, just the first is searched for b. An empty path gives null, and "a/" finds the same as
// "a".
Transform* Transform::Find(std::string_view path) const {
    Transform* at = nullptr;
    const std::vector<Transform*>* level = &children_;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view name = path.substr(0, cut);
        auto it = std::find_if(level->begin(), level->end(),
                               [&](const Transform* c) { return c->gameObject().name() == name; });
        if (it == level->end()) return nullptr;
        at = *it;
        level = &at->children_;
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return at;
}

int Transform::GetSiblingIndex() const {
    const auto& s = siblings();
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& s = siblings();
    const int last = static_cast<int>(s.size()) - 1;
    // The object itself is in the list, so last is at least 0 and the clamp's bounds are in order.
    const int to = std::clamp(index, 0, last);
    // Removing comes first, so the index means the place in the final order: in A, B, C, moving A
    // to 2 leaves B, C and then inserts at the end, giving B, C, A.
    s.erase(s.begin() + GetSiblingIndex());
    s.insert(s.begin() + to, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

}  // namespace eng
