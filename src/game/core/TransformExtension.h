#pragma once
// Operations on an object's placement and children. Destroying is the engine's: children
// destroyed here go at the end of the frame, so they are still counted until then.

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng

namespace game {

struct TransformExtension {
    // Local scale 1, no rotation, local position zero.
    static void Reset(eng::Transform& t);
    // Destroys every child, from the last to the first.
    static void Clear(eng::Transform& t);
    // Deactivates every child.
    static void DisableChild(eng::Transform& t);
    // Places one copy of the template under t and returns it. Without dontTouchSameObj: every
    // child is destroyed and a new copy, reset, is made. With it: walking the children from
    // the last to the first, a child whose name with every "(clone)" removed is the template's
    // name is activated and reset, every other child destroyed; the kept child that comes
    // first among the children is returned, and a new copy is made only when none was kept.
    static eng::GameObject& FillObject(eng::Transform& t, const eng::GameObject& templ,
                                       bool dontTouchSameObj);
    static eng::GameObject& FillObject(eng::Transform& t, const eng::Template& templ, bool dontTouchSameObj);
};

}  // namespace game
