/*
 * Builds the JSON tree of a template: objects with a name, an optional transform, components and
 * children. Shape functions give the fields of a mesh filter and paint functions those of a mesh
 * renderer; part() joins one of each into an object, and add() hangs it under a parent. Floats are
 * rounded on the way in.
 */
#include "game/art/PartJson.h"

#include <cmath>

#include "engine/scene/Euler.h"

namespace game::art {

namespace {

// Numbers rounded to a few digits, so the files read well and stay the same on every run.
double tidy(float v) {
    // Five decimals, rounded in double so that 0.1f is written as 0.1 and not as 0.10000000149.
    return std::round(static_cast<double>(v) * 1e5) / 1e5;
}

json placement(const Place& p) {
    json t = json::object();
    // Only what differs from the identity placement is written, so a default Place gives an empty
    // object and group() then leaves out "transform".
    if (p.at != glm::vec3(0)) t["localPosition"] = vec(p.at);
    if (p.turn != glm::quat(1, 0, 0, 0))
        t["localRotation"] = {
            {"w", tidy(p.turn.w)}, {"x", tidy(p.turn.x)}, {"y", tidy(p.turn.y)}, {"z", tidy(p.turn.z)}};
    if (p.scale != glm::vec3(1)) t["localScale"] = vec(p.scale);
    return t;
}

json mesh(const char* kind, json fields) {
    fields["mesh"] = kind;
    return fields;
}

}  // namespace

json vec(glm::vec3 v) {
    return json::array({tidy(v.x), tidy(v.y), tidy(v.z)});
}

json rgba(glm::vec4 c) {
    return json::array({tidy(c.r), tidy(c.g), tidy(c.b), tidy(c.a)});
}

Place placed(glm::vec3 at, glm::vec3 degrees, glm::vec3 scale) {
    return {at, eng::quatFromEuler(degrees), scale};
}

json group(const std::string& name, const Place& place) {
    json o = {{"name", name}};
    json t = placement(place);
    if (!t.empty()) o["transform"] = t;
    return o;
}

json part(const std::string& name, json shape, json paintFields, const Place& place) {
    json o = group(name, place);
    // An inner list of pairs that each start with a string becomes a JSON object; json::array
    // keeps the outer list an array.
    o["components"] = json::array({{{"type", "MeshFilter"}, {"fields", std::move(shape)}},
                                   {{"type", "MeshRenderer"}, {"fields", std::move(paintFields)}}});
    return o;
}

json rod(const std::string& name, glm::vec3 a, glm::vec3 b, float radius, json paintFields, int segments) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    Place p;
    p.at = (a + b) * 0.5f;
    // Turns the y axis, along which the cylinder's height runs, onto the direction from a to b.
    // When a equals b there is no direction, so the identity turn stays and nothing is divided by
    // 0.
    if (length > 0) p.turn = glm::quat(glm::vec3(0, 1, 0), d / length);
    return part(name, cylinder(radius, length, segments), std::move(paintFields), p);
}

void add(json& parent, json child) {
    // A missing "children" starts as null, which push_back turns into an array, so a group needs
    // none beforehand.
    parent["children"].push_back(std::move(child));
}

json box(glm::vec3 size) {
    return mesh("box", {{"size", vec(size)}});
}

json cylinder(float radius, float height, int segments) {
    return mesh("cylinder", {{"radius", tidy(radius)}, {"height", tidy(height)}, {"segments", segments}});
}

json sphere(float radius, int segments) {
    return mesh("sphere", {{"radius", tidy(radius)}, {"segments", segments}});
}

json cone(float radius, float height, int segments) {
    return mesh("cone", {{"radius", tidy(radius)}, {"height", tidy(height)}, {"segments", segments}});
}

json disc(float radius, int segments) {
    return mesh("disc", {{"radius", tidy(radius)}, {"segments", segments}});
}

json plane(float sizeX, float sizeZ, int segments) {
    return mesh("plane", {{"size", vec({sizeX, 1, sizeZ})}, {"segments", segments}});
}

json arc(float radius, float degrees, float thickness, int segments) {
    return mesh("arc", {{"radius", tidy(radius)},
                        {"angle", tidy(degrees)},
                        {"thickness", tidy(thickness)},
                        {"segments", segments}});
}

json paint(glm::vec4 color, float glossiness) {
    json f = {{"color", rgba(color)}};
    if (glossiness > 0) f["glossiness"] = tidy(glossiness);
    return f;
}

json textured(glm::vec4 color, const std::string& texture, float scale, float glossiness) {
    json f = paint(color, glossiness);
    f["mainTexture"] = texture;
    f["mainTextureScale"] = json::array({tidy(scale), tidy(scale)});
    return f;
}

json material(const std::string& name) {
    return {{"material", name}};
}

}  // namespace game::art
