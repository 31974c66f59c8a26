#pragma once
// Material swaps on renderers. Materials are named as MeshRenderer names them (materials/...)
// and are read when the component is created, so a name that cannot be had fails there, once.
// VelaMatChangeAnimation flashes its renderers: from MatChangeAnimStart, for `duration` game
// seconds, renderer i wears changeMat[i] while animatCurve(t) >= 1 and its own material
// otherwise (a curve of 0/1 steps blinks). The frame that ends the flash puts the own materials
// back and then still applies the curve once. The own materials are those at creation, put
// back on every enable and by DefaultMat.
// VelaFragmentMatSwitch dresses every child of matAnchor (its own object when not set) in
// replaceMat[n], or in the first child's material as it was at creation.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace game {

using MaterialList = std::vector<std::shared_ptr<const eng::Material>>;

// The named materials in order; a name that cannot be had is the loader's DataError.
MaterialList loadMaterials(const std::vector<std::string>& names);

class VelaMatChangeAnimation : public eng::Component {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> renderObject;
    std::vector<std::string> changeMat;
    eng::Curve animatCurve;
    float duration = 0;
    std::vector<eng::Material> defaultMat;  // renderer i's own material, taken at creation
    float startTime = 0;
    bool isStart = false;

    void MatChangeAnimStart();
    void DefaultMat();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void wearChanged();
    MaterialList changed_;
};

class VelaFragmentMatSwitch : public eng::Component {
public:
    std::vector<std::string> replaceMat;
    eng::Ref<eng::GameObject> matAnchor;
    std::optional<eng::Material> defaultMat;  // none when the first child has no renderer

    void SetToDefaultMat();
    // n outside replaceMat is a std::out_of_range naming it; nothing changes then.
    void ReplaceMat(int n);

protected:
    void onCreate() override;

private:
    void dress(const eng::Material& material);
    MaterialList replace_;
};

void describe(eng::TypeBuilder<VelaMatChangeAnimation>& t);
void describe(eng::TypeBuilder<VelaFragmentMatSwitch>& t);

}  // namespace game
