/*
 * Turns a JSON object into a Material, starting from the defaults and overwriting a field for each
 * key found. loadMaterial() finds the file through loadDataFile() and passes its JSON to
 * materialFromJson(), which converts each value with valueOf() and fetches textures from the same
 * Resources.
 */
#include "engine/render/MaterialFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Errors.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/JsonValue.h"

namespace eng {

std::string materialFilePath(std::string_view name) {
    return std::string(name) + ".json";
}

std::shared_ptr<const Material> loadMaterial(std::string_view name, Resources& resources) {
    return loadDataFile<Material>(resources, materialFilePath(name),
                                  [&](const nlohmann::json& json, const std::string& source) {
                                      return materialFromJson(json, source, resources);
                                  });
}

namespace {

// Converts to exactly the requested kind or throws. The message carries no file or key, because
// the catch in materialFromJson() adds both.
Value valueOf(const nlohmann::json& j, ValueKind kind) {
    std::string error;
    auto v = valueFromJson(j, ValueType{kind}, error);
    if (!v) throw DataError(error);
    return *v;
}

}  // namespace

Material materialFromJson(const nlohmann::json& json, const std::string& source, Resources& resources) {
    if (!json.is_object()) throw DataError(source + ": a material is one object {...}");
    Material m;
    for (const auto& [key, value] : json.items()) {
        const std::string at = source + ": " + key;
        try {
            // Glossiness goes through SetFloat() to get its finite check and clamp, so 1.4 in a
            // file becomes 1; the other fields are assigned directly.
            if (key == "shader")
                m.shader = shaderKindFromName(valueOf(value, ValueKind::String).asString());
            else if (key == "color")
                m.color = valueOf(value, ValueKind::Vec4).asVec4();
            else if (key == "mainTexture") {
                const std::string name = valueOf(value, ValueKind::String).asString();
                // An empty name means no texture, which draws as plain white.
                m.mainTexture = name.empty() ? nullptr : Texture::get(name, resources);
            } else if (key == "mainTextureOffset")
                m.mainTextureOffset = valueOf(value, ValueKind::Vec2).asVec2();
            else if (key == "mainTextureScale")
                m.mainTextureScale = valueOf(value, ValueKind::Vec2).asVec2();
            else if (key == "glossiness")
                m.SetFloat("_Glossiness", valueOf(value, ValueKind::Float).asFloat());
            else if (key == "emissionColor")
                m.emissionColor = valueOf(value, ValueKind::Vec4).asVec4();
            else if (key == "transparent")
                m.transparent = valueOf(value, ValueKind::Bool).asBool();
            else
                throw DataError(
                    "unknown key; a material has shader, color, mainTexture, mainTextureOffset, "
                    "mainTextureScale, glossiness, emissionColor, transparent");
        } catch (const std::exception& e) {
            // Gives every failure the same type and prefix, whether it came from conversion, the
            // shader name or the texture. With source "m.json", a bad shader reads "m.json:
            // shader: shader "Toon" does not exist; ...".
            throw DataError(at + ": " + e.what());
        }
    }
    return m;
}

}  // namespace eng
