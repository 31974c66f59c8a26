#pragma once
// Reads the objects of a scene or template file into an ObjectTree, checking all of it at once:
// every key, component class, field, value and reference. A fault is a DataError
// "<source>: <object path>: <what>", e.g. "scenes/start.json: /Root/GameControl: unknown
// component 'Foo'". One object:
//
//   {"id": "tip", "name": "Tip", "tag": "Arrow", "layer": 3, "active": true,
//    "transform": {"localPosition": [0, 0, 1], "localEulerAngles": [0, 90, 0],
//                  "localScale": [1, 1, 1]},
//    "components": [{"type": "Bow", "fields": {"power": 3, "tip": {"ref": "tip"}}}],
//    "children": [ ... ]}
//
// Every key may be left out (name "GameObject", tag "Untagged", layer 0, active, at the
// origin). "localRotation" ({"w", "x", "y", "z"}) may stand for "localEulerAngles" (degrees,
// Z then X then Y). Field values are written as JsonValue.h says, through the fields the
// component class registered (Component's "enabled" among them). A reference is
// {"ref": "tip"} (an id of the same file) or {"ref": "/Root/Tip"} (names from the file's roots;
// the first object of that name wins), or null for none; it points at the object itself, its
// Transform or its first component that the field accepts, or, with "component": "Collider",
// at its first component of that class.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/ObjectTree.h"

namespace eng {

// `roots` is an array of objects. The scene's registered classes must be registered (the
// engine does it; registerSceneTypes() otherwise).
ObjectTree readObjectTree(const nlohmann::json& roots, const std::string& source);

}  // namespace eng
