#pragma once
// Writing template files in code: objects with a placement, procedural meshes and how they are
// painted, in the JSON that templates are read from (so a stand-in is a template like any
// other, and a real file can take its place).

#include <nlohmann/json.hpp>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game::art {

using json = nlohmann::json;

struct Place {
    glm::vec3 at{0, 0, 0};
    glm::quat turn{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
};
// Euler angles in degrees, in the engine's order.
Place placed(glm::vec3 at, glm::vec3 degrees = {0, 0, 0}, glm::vec3 scale = {1, 1, 1});

// An object without components; children are added with add().
json group(const std::string& name, const Place& place = {});
// An object drawing `shape` painted with `paint`.
json part(const std::string& name, json shape, json paint, const Place& place = {});
// A cylinder from a to b.
json rod(const std::string& name, glm::vec3 a, glm::vec3 b, float radius, json paint, int segments = 12);
void add(json& parent, json child);

// MeshFilter fields.
json box(glm::vec3 size);
json cylinder(float radius, float height, int segments = 16);
json sphere(float radius, int segments = 16);
json cone(float radius, float height, int segments = 16);
json disc(float radius, int segments = 32);
json plane(float sizeX, float sizeZ, int segments = 4);
json arc(float radius, float degrees, float thickness, int segments = 32);

// MeshRenderer fields.
json paint(glm::vec4 color, float glossiness = 0);
json textured(glm::vec4 color, const std::string& texture, float scale, float glossiness = 0);
// A shared material file, optionally tinted over.
json material(const std::string& name);

json vec(glm::vec3 v);
json rgba(glm::vec4 c);

}  // namespace game::art
