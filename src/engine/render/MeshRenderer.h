#pragma once
// Draws the mesh of its object's MeshFilter with its own material. Scenes set the material
// through the fields below ("shader", "color", "mainTexture", ...); "material" names a shared
// material file (MaterialFile.h) to start from, and the renderer's own fields override it in
// whatever order they are written. Code may also change or swap the whole material.

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter;

class MeshRenderer final : public Component {
public:
    // Every enabled renderer of an active object.
    static const std::vector<MeshRenderer*>& all();

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    // A material made in code; the renderer then names no shared material.
    void setMaterial(Material material) {
        material_ = std::move(material);
        materialName_.clear();
        overrides_ = 0;
    }

    // The shared material it starts from ("" for none); one that cannot be had is a DataError.
    const std::string& materialName() const { return materialName_; }
    void setMaterialName(const std::string& name);

    // The material as fields. A texture is a data-folder path or "builtin/<name>"; "" is none;
    // one that cannot be had is a DataError (Texture.h). Bad values are a std::invalid_argument.
    std::string shader() const { return std::string(shaderKindName(material_.shader)); }
    void setShader(const std::string& name);
    std::string mainTexture() const;
    void setMainTexture(const std::string& name);
    void setGlossiness(float glossiness);
    void setColor(glm::vec4 color);
    void setMainTextureOffset(glm::vec2 offset);
    void setMainTextureScale(glm::vec2 scale);
    void setEmissionColor(glm::vec4 color);
    void setTransparent(bool transparent);

    // The material's named values and texture placement, for calls by name.
    void SetFloat(const std::string& name, float value) { material_.SetFloat(name, value); }
    void SetColor(const std::string& name, glm::vec4 value) { material_.SetColor(name, value); }
    // Only the main texture ("_MainTex") has a placement; other names are a std::invalid_argument.
    void SetTextureOffset(const std::string& name, glm::vec2 offset);
    void SetTextureScale(const std::string& name, glm::vec2 scale);

    // Transparent ones are drawn by sorting layer (SortingLayers.h), then in this order, then
    // from far to near.
    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // A name SortingLayers does not know is a std::invalid_argument naming it.
    void setSortingLayerName(const std::string& name);
    // Its place among the sorting layers now (0 when its layer has gone since).
    int sortingLayer() const;

    // The object's MeshFilter mesh, or nullptr.
    std::shared_ptr<const Mesh> mesh() const;

private:
    void onEnable() override;
    void onDisable() override;

    // The material fields set on the renderer itself, kept when the shared material changes.
    enum Override : unsigned {
        kShader = 1,
        kColor = 2,
        kTexture = 4,
        kOffset = 8,
        kScale = 16,
        kGlossiness = 32,
        kEmission = 64,
        kTransparent = 128
    };

    // Sets a material field as the renderer's own.
    template <typename T>
    void own(T Material::*field, T value, Override bit) {
        material_.*field = value;
        overrides_ |= bit;
    }

    Material material_;
    std::string materialName_;
    unsigned overrides_ = 0;
    std::string sortingLayerName_ = "Default";
};

void describe(TypeBuilder<MeshRenderer>& t);

}  // namespace eng
