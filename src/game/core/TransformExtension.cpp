/*
 * Resets placements, clears or deactivates children, and fills a transform with one copy of a
 * template. Both FillObject overloads share a single walk over the children and differ only in the
 * call that makes the new copy. That call runs only after the old children have been dealt with,
 * and only when none was kept.
 */
#include "game/core/TransformExtension.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/core/VelaUtility.h"

namespace game {

namespace {

// Searching on from the erased spot handles repeated suffixes: "Bow(clone)(clone)" becomes "Bow".
std::string withoutClone(std::string name) {
    for (auto at = name.find(eng::kCloneSuffix); at != std::string::npos;
         at = name.find(eng::kCloneSuffix, at))
        name.erase(at, eng::kCloneSuffix.size());
    return name;
}

template <typename Copy>
eng::GameObject& fill(eng::Transform& t, const std::string& templateName, bool dontTouchSameObj, Copy copy) {
    // The walk uses a list taken beforehand, whose entries can be null by the time they are
    // reached.
    const auto children = t.childObjects();
    eng::GameObject* kept = nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        eng::GameObject* child = it->get();
        if (!child) continue;
        // Only the child's name is stripped, so a template whose own name contains the suffix
        // matches no child and is copied anew.
        if (dontTouchSameObj && withoutClone(child->name()) == templateName) {
            child->SetActive(true);
            TransformExtension::Reset(child->transform());
            kept = child;  // walking backwards, the last one kept comes first
        } else {
            eng::Destroy(child);
        }
    }
    // Several matches all stay active: with children Bow, Flag, Bow(clone) and template Bow, only
    // Flag is destroyed and the first Bow is returned.
    if (kept) return *kept;
    eng::GameObject& made = copy();
    TransformExtension::Reset(made.transform());
    return made;
}

}  // namespace

void TransformExtension::Reset(eng::Transform& t) {
    t.setLocalScale(glm::vec3(1));
    // The glm constructor takes w first, so this is the identity.
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
    t.setLocalPosition(glm::vec3(0));
}

void TransformExtension::Clear(eng::Transform& t) {
    const auto children = t.childObjects();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (eng::GameObject* child = it->get()) eng::Destroy(child);
}

void TransformExtension::DisableChild(eng::Transform& t) {
    VelaUtility::setActiveChild(t.gameObject(), false);
}

eng::GameObject& TransformExtension::FillObject(eng::Transform& t, const eng::GameObject& templ,
                                                bool dontTouchSameObj) {
    return fill(t, templ.name(), dontTouchSameObj,
                [&]() -> eng::GameObject& { return eng::Instantiate(templ, &t); });
}

eng::GameObject& TransformExtension::FillObject(eng::Transform& t, const eng::Template& templ,
                                                bool dontTouchSameObj) {
    return fill(t, templ.name(), dontTouchSameObj,
                [&]() -> eng::GameObject& { return templ.Instantiate(&t); });
}

}  // namespace game
