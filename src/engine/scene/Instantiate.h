#pragma once
// Copies of scene objects. Every copy, of a live object here or of a template file
// (Template.h), is named by one rule: the original's name followed by "(clone)", so "Arrow"
// gives "Arrow(clone)" and a copy of that "Arrow(clone)(clone)". Game code that looks for the
// copies of a template under a parent removes every "(clone)" and compares with its name.

#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Transform;

inline constexpr std::string_view kCloneSuffix = "(clone)";
std::string cloneName(std::string_view name);

// Copies original with its children and components. Components are made by their registered
// class and get every stored, writable field of it (Component's `enabled` included); a
// reference to an object or component inside the copied tree is pointed at its copy, one to
// anything outside is kept. The copy keeps the local placement and active flags of the
// original, goes under parent (or to the roots of the scene objects are made in) and wakes
// whole, as a new object does. A component whose own class is not registered, or cannot be
// made by name, is a std::invalid_argument naming its object; nothing is made then.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace eng
